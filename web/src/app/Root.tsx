import { useEffect, useLayoutEffect, useReducer, useRef } from "react";
import { useLocation, useNavigate } from "react-router";
import { IcsDropTarget } from "../calendar/connected/IcsDropTarget";
import type { Action } from "../commands/actions";
import { useCommands } from "../commands/useCommands";
import { CommandBar } from "../composer/CommandBar";
import { FloatingTimer } from "../pomodoro/FloatingTimer";
import { SettingsBook } from "../settings/SettingsBook";
import { SoundPlayer } from "../sounds/SoundPlayer";
import { useThemeFollowing } from "../state/theme";
import type { SettingsState } from "../state/types";
import { useZoom } from "../state/zoom";
import { AboutDialog } from "./AboutDialog";
import { anyLayerOpen, frameReducer, INITIAL_FRAME } from "./frame";
import { NewTaskPopup } from "./NewTaskPopup";
import { RightPanel } from "./rightPanel/RightPanel";
import { useRightPanel } from "./rightPanel/RightPanelProvider";
import { RouteOutlet } from "./RouteOutlet";
import { SettingsOverlay } from "./SettingsOverlay";
import { LeftPanel } from "./sidebar/LeftPanel";
import { useSidebar } from "./sidebar/useSidebar";
import { StorageStatusLine } from "./StorageStatusLine";
import "./Root.css";

/** Calls `handler` on the page-wide event `name` while mounted. */
function usePageEvent(name: string, handler: () => void): void {
  const handlerRef = useRef(handler);
  useLayoutEffect(() => {
    handlerRef.current = handler;
  });
  useEffect(() => {
    const listener = () => {
      handlerRef.current();
    };
    window.addEventListener(name, listener);
    return () => {
      window.removeEventListener(name, listener);
    };
  }, [name]);
}

/** The frame around every screen: both panels, the settings, and what runs whatever is shown. */
export function Root({ settings }: { settings: SettingsState }) {
  useThemeFollowing(settings.theme);
  const zoom = useZoom(settings.zoomLevel);
  const [frame, dispatch] = useReducer(frameReducer, INITIAL_FRAME);
  const rightPanel = useRightPanel();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const sidebar = useSidebar(settings.sidebar, settings.pinnedToolkitPanels, pathname);

  useEffect(() => {
    if (pathname !== "/settings") return;
    dispatch({ type: "open-settings" });
    void navigate("/", { replace: true });
  }, [pathname, navigate]);

  const openSettings = () => {
    dispatch({ type: "open-settings" });
  };
  const toggleProfile = () => {
    rightPanel.togglePanel("profile");
  };
  usePageEvent("mwy:open-settings", openSettings);
  usePageEvent("mwy:open-profile", toggleProfile);

  useCommands((action: Action): boolean => {
    switch (action.type) {
      case "go":
        void navigate(action.path);
        return true;
      case "page-event":
        window.dispatchEvent(new Event(action.name));
        return true;
      case "zoom-in":
        void zoom.handler.stepIn();
        return true;
      case "zoom-out":
        void zoom.handler.stepOut();
        return true;
      case "zoom-reset":
        void zoom.handler.reset();
        return true;
      case "new-task":
        dispatch({ type: "open-new-task" });
        return true;
      case "toggle-left-panel":
        sidebar.toggle();
        return true;
      case "toggle-right-panel":
        toggleProfile();
        return true;
      case "show-about":
        dispatch({ type: "open-about" });
        return true;
      case "close-layers": {
        const overlaySidebar = sidebar.layout === "overlay" && sidebar.open;
        const closed = anyLayerOpen(frame) || rightPanel.activePanel !== null || overlaySidebar;
        dispatch({ type: "close-layers" });
        rightPanel.closePanel();
        if (overlaySidebar) sidebar.setOpen(false);
        return closed;
      }
    }
  });

  return (
    <div id="app-zoom-root" className="app-zoom-root" data-testid="app-zoom-root">
      <LeftPanel sidebar={sidebar} onToggleProfile={toggleProfile} onOpenSettings={openSettings} />
      <main className="content" style={{ paddingLeft: sidebar.reported }}>
        <StorageStatusLine />
        <div className="content-inner">
          <RouteOutlet />
        </div>
        <CommandBar />
        <FloatingTimer />
      </main>
      <RightPanel />
      <NewTaskPopup
        open={frame.newTask.open}
        generation={frame.newTask.generation}
        onClose={() => {
          dispatch({ type: "close-new-task" });
        }}
      />
      <SettingsOverlay
        open={frame.settingsOpen}
        onClose={() => {
          dispatch({ type: "close-settings" });
        }}
      >
        <SettingsBook zoom={zoom} />
      </SettingsOverlay>
      <AboutDialog
        open={frame.aboutOpen}
        onClose={() => {
          dispatch({ type: "close-about" });
        }}
      />
      <IcsDropTarget />
      <SoundPlayer customSounds={settings.customSounds} />
      <p className="build-label">PUBLIC ALPHA BUILD 1</p>
    </div>
  );
}
