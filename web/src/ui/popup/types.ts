import type { ReactNode } from "react";

export interface ShownPopup {
  content: ReactNode;
  label: string | undefined;
  key: number;
}
