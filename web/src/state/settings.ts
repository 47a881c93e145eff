import { useSyncExternalStore } from "react";
import { call, reportFailure } from "../bridge/client";
import { isInHost, readBoot, subscribe } from "../bridge/host";
import type { SettingsState, SidebarState, Theme } from "../bridge/types";

// Only what a plain browser shows while developing the face; inside the window
// the boot data always carries the core's state.
const FALLBACK_SETTINGS: SettingsState = {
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

let current: SettingsState = readBoot()?.settings ?? FALLBACK_SETTINGS;
const watchers = new Set<() => void>();

function replace(next: SettingsState): SettingsState {
  current = next;
  for (const watcher of watchers) watcher();
  return next;
}

function watch(watcher: () => void): () => void {
  watchers.add(watcher);
  return () => watchers.delete(watcher);
}

export function getSettings(): SettingsState {
  return current;
}

export function useSettings(): SettingsState {
  return useSyncExternalStore(watch, getSettings);
}

export async function refreshSettings(): Promise<SettingsState> {
  return replace(await call("settings.getState"));
}

/** Keeps the local copy in step with the core for as long as the page lives. */
export function followSettingsStore(): () => void {
  if (isInHost() && readBoot() === null) refreshSettings().catch(reportFailure);
  return subscribe("store-changed", (payload) => {
    if (typeof payload === "object" && payload !== null && "store" in payload && payload.store === "settings") {
      refreshSettings().catch(reportFailure);
    }
  });
}

export async function setTheme(theme: Theme): Promise<SettingsState> {
  return replace(await call("settings.setTheme", theme));
}

export async function setZoomLevel(zoomLevel: number): Promise<SettingsState> {
  return replace(await call("settings.setZoomLevel", zoomLevel));
}

export async function setSidebar(sidebar: Partial<SidebarState>): Promise<SettingsState> {
  return replace(await call("settings.setSidebar", sidebar));
}
