import type { ReactNode } from "react";
import { ProfilePanel } from "../../profile/ProfilePanel";

export type RightPanelId = "profile";

export interface RightPanelEntry {
  label: string;
  title: ReactNode;
  content: ReactNode;
}

/** Every panel the right side can show, by id. */
export const RIGHT_PANELS: Readonly<Record<RightPanelId, RightPanelEntry>> = {
  profile: {
    label: "Profile",
    title: (
      <>
        Your <em>self</em>.
      </>
    ),
    content: <ProfilePanel />,
  },
};
