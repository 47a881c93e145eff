import type { ResolvedTheme, SettingsState, SidebarState, Theme } from "./types";

/**
 * Every core method the face calls, with its parameter tuple and result.
 * The native method table is checked against the keys of this interface, so
 * each key stays a plain string literal here and nowhere else.
 */
export interface Methods {
  "app.getVersion": { params: []; result: string };
  "settings.getState": { params: []; result: SettingsState };
  "settings.setTheme": { params: [theme: Theme]; result: SettingsState };
  "settings.setZoomLevel": { params: [zoomLevel: number]; result: SettingsState };
  "settings.setSidebar": { params: [sidebar: Partial<SidebarState>]; result: SettingsState };
  "theme.resolveTheme": { params: [theme: Theme]; result: ResolvedTheme };
}

export type MethodName = keyof Methods;
export type Params<M extends MethodName> = Methods[M]["params"];
export type Result<M extends MethodName> = Methods[M]["result"];
