import type { ResolvedTheme, SettingsState, SidebarState, Theme } from "./types";

/** The settings store and the theme; merged into the bridge's `Methods`. */
export interface StateMethods {
  "settings.getState": { params: []; result: SettingsState };
  "settings.setTheme": { params: [theme: Theme]; result: SettingsState };
  "settings.setDayTransitionEnabled": { params: [enabled: boolean]; result: SettingsState };
  "settings.setZoomLevel": { params: [zoomLevel: number]; result: SettingsState };
  "settings.normalizeZoomLevel": { params: []; result: SettingsState };
  "settings.setSidebar": { params: [sidebar: Partial<SidebarState>]; result: SettingsState };
  "theme.resolveTheme": { params: [theme: Theme]; result: ResolvedTheme };
}
