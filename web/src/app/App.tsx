import { MotionConfig } from "motion/react";
import { RouterProvider } from "react-aria-components";
import { useHref, useNavigate } from "react-router";
import { DayTransitionProvider } from "../blocks/DayTransitionProvider";
import { ProfileProvider } from "../profile/ProfileProvider";
import { useSettings } from "../state/settings";
import { SignInPage } from "../sync/SignInPage";
import { useSignInWindow } from "../sync/useSignInWindow";
import { ContextMenuProvider } from "../ui/contextMenu/ContextMenuProvider";
import { PopupProvider } from "../ui/popup/PopupProvider";
import { RightPanelProvider } from "./rightPanel/RightPanelProvider";
import { Root } from "./Root";

/** The shared providers around the frame, outermost first; the router is outside. */
export function App() {
  const settings = useSettings();
  const navigate = useNavigate();
  // The window labelled "sign-in" shows the sign-in page and nothing else.
  if (useSignInWindow()) return <SignInPage closesWindow />;
  return (
    // The kit's links go through the router instead of loading the page again.
    <RouterProvider navigate={(path) => void navigate(path)} useHref={useHref}>
      <MotionConfig reducedMotion="user">
        <ContextMenuProvider>
          <PopupProvider>
            <DayTransitionProvider initialEnabled={settings.dayTransitionEnabled}>
              <ProfileProvider>
                <RightPanelProvider>
                  <Root settings={settings} />
                </RightPanelProvider>
              </ProfileProvider>
            </DayTransitionProvider>
          </PopupProvider>
        </ContextMenuProvider>
      </MotionConfig>
    </RouterProvider>
  );
}
