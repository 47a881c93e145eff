import type { SettingsState } from "../state/types";
import type { ToolkitPanelView, ToolkitView } from "./types";

/** The toolkit pages' core methods; merged into the bridge's `Methods`. */
export interface ToolkitMethods {
  "toolkit.view": { params: []; result: ToolkitView };
  "toolkit.panelView": { params: [panelId: string]; result: ToolkitPanelView };
  "settings.setPinnedToolkitPanelsFromList": { params: [panelIds: string[]]; result: SettingsState };
}
