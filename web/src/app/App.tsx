import { MotionConfig } from "motion/react";
import { useEffect, useLayoutEffect, useReducer, useRef } from "react";
import { useLocation, useNavigate } from "react-router";
import { reportFailure } from "../bridge/client";
import type { Action } from "../commands/actions";
import { useCommands } from "../commands/useCommands";
import { setSidebar, useSettings } from "../state/settings";
import { useThemeFollowing } from "../state/theme";
import { useZoom } from "../state/zoom";
import { anyLayerOpen, frameReducer, initialFrame } from "./frame";
import { LastEvent } from "./LastEvent";
import { LEFT_PANEL_WIDTH, LeftPanel } from "./LeftPanel";
import { NewTaskPopup } from "./NewTaskPopup";
import { RightPanel } from "./RightPanel";
import { RouteOutlet } from "./RouteOutlet";
import { SettingsOverlay } from "./SettingsOverlay";

/** Writes the left panel's open state back whenever it changes after mount. */
function usePersistLeftPanel(open: boolean): void {
  const persisted = useRef(open);
  useEffect(() => {
    if (persisted.current === open) return;
    persisted.current = open;
    setSidebar({ open }).catch(reportFailure);
  }, [open]);
}

export function App() {
  const settings = useSettings();
  useThemeFollowing(settings.theme);
  const zoom = useZoom(settings.zoomLevel);
  // The panel's stored state is read once; later outside changes are not followed.
  const [frame, dispatch] = useReducer(frameReducer, settings.sidebar.open, initialFrame);
  const frameRef = useRef(frame);
  useLayoutEffect(() => {
    frameRef.current = frame;
  });
  usePersistLeftPanel(frame.leftOpen);

  const navigate = useNavigate();
  const { pathname } = useLocation();

  useEffect(() => {
    if (pathname !== "/settings") return;
    dispatch({ type: "open-settings" });
    void navigate("/", { replace: true });
  }, [pathname, navigate]);

  useEffect(() => {
    const openSettings = () => {
      dispatch({ type: "open-settings" });
    };
    const toggleProfile = () => {
      dispatch({ type: "toggle-profile" });
    };
    window.addEventListener("mwy:open-settings", openSettings);
    window.addEventListener("mwy:open-profile", toggleProfile);
    return () => {
      window.removeEventListener("mwy:open-settings", openSettings);
      window.removeEventListener("mwy:open-profile", toggleProfile);
    };
  }, []);

  const lastEvent = useCommands((action: Action): boolean => {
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
        dispatch({ type: "toggle-left" });
        return true;
      case "toggle-right-panel":
        dispatch({ type: "toggle-profile" });
        return true;
      case "close-layers": {
        const closedSomething = anyLayerOpen(frameRef.current);
        dispatch({ type: "close-layers" });
        return closedSomething;
      }
    }
  });

  return (
    <MotionConfig reducedMotion="user">
      <div id="app-zoom-root" className="app-zoom-root" data-testid="app-zoom-root">
        <LeftPanel
          open={frame.leftOpen}
          onOpen={() => {
            dispatch({ type: "open-left" });
          }}
          onToggleProfile={() => {
            dispatch({ type: "toggle-profile" });
          }}
          onOpenSettings={() => {
            dispatch({ type: "open-settings" });
          }}
        />
        <main className="content" style={{ paddingLeft: frame.leftOpen ? LEFT_PANEL_WIDTH : 0 }}>
          <div className="content-inner">
            <RouteOutlet />
          </div>
          <LastEvent event={lastEvent} />
        </main>
        <RightPanel
          open={frame.rightPanel === "profile"}
          onClose={() => {
            dispatch({ type: "close-right" });
          }}
        />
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
          theme={settings.theme}
          zoom={zoom.handler}
          zoomLevel={zoom.level}
        />
        <p className="build-label">
          PUBLIC ALPHA BUILD 1
        </p>
      </div>
    </MotionConfig>
  );
}
