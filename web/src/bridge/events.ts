import type { Appearance, StorageStatus } from "../app/types";

/** The stores that announce their changes; each answers `<store>.getState`. */
export type StoreName =
  | "settings"
  | "tasks"
  | "taskFocus"
  | "pomodoro"
  | "calendarIntegrations"
  | "session"
  | "sync";

/** Where a Go menu item (or Settings…) asks the face to go. */
export type NavigateTarget = "home" | "calendar" | "tasks" | "blocks" | "pomodoro" | "settings";

/**
 * Every event the shell delivers to the face, by name, with its payload: the
 * menu's commands, and what the core tells or asks the face.
 */
export interface CoreEvents {
  navigate: NavigateTarget;
  "menu-zoom": "in" | "out" | "reset";
  "create-task": null;
  "toggle-left-panel": null;
  "toggle-right-panel": null;
  "show-about": null;
  /** A store's state changed; read it again. The revision grows with each change. */
  "store-changed": { store: StoreName; revision: number };
  /** Storage stopped or started working, or a notice was added. */
  "storage-status": StorageStatus;
  "appearance-changed": Appearance;
  /** The core asks the face to play a sound reference at a volume from 0 to 100. */
  "play-sound": { ref: string; volume: number };
  /** A custom sound is gone; a player cached for it can go too. */
  "sound-removed": { ref: string };
  /** The block of the clock changed; sent while a view watches it. */
  "current-block-changed": { name: string | null };
  /** Bytes of a calendar import read so far and in all; a few times a second while it runs. */
  "ics-import-progress": { read: number; total: number };
}

export type EventName = keyof CoreEvents;
