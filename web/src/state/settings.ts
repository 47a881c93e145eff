import { call } from "../bridge/client";
import { readBoot } from "../bridge/host";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { SettingsState, SidebarState, Theme } from "./types";

// Only what a plain browser shows while developing the face (and what its tests start
// from); inside the window the boot data always carries the core's state.
export const FALLBACK_SETTINGS: SettingsState = {
  theme: "system",
  dayTransitionEnabled: true,
  zoomLevel: 1,
  sidebar: { open: true, width: 220, mode: "tasks", taskOrder: [], socialOrder: [], appOrder: [] },
  pinnedToolkitPanels: [],
  weatherCoords: null,
  audioPrefs: { soundEnabled: true, volume: 80, taskClickSoundId: "builtin:happy" },
  customSounds: [],
  blockConfigs: [],
  categoryConfigs: [],
};

/** The settings store, drawn from the boot data at once and followed from then on. */
export function useSettings(): SettingsState {
  return useCoreQuery("settings.getState", [], ["settings"], {
    initial: readBoot()?.settings ?? FALLBACK_SETTINGS,
  }).data;
}

// Each change comes back to `useSettings` through the store's change event.

export function setTheme(theme: Theme): Promise<SettingsState> {
  return call("settings.setTheme", theme);
}

export function setZoomLevel(zoomLevel: number): Promise<SettingsState> {
  return call("settings.setZoomLevel", zoomLevel);
}

export function normalizeZoomLevel(): Promise<SettingsState> {
  return call("settings.normalizeZoomLevel");
}

export function setSidebar(sidebar: Partial<SidebarState>): Promise<SettingsState> {
  return call("settings.setSidebar", sidebar);
}
