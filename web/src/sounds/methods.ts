import type { AudioPrefs, SettingsState } from "../state/types";

export interface SoundOption {
  value: string;
  label: string;
}

export interface SoundGroup {
  label: string;
  options: SoundOption[];
}

/** One imported sound's row on the audio page. */
export interface ImportedSoundRow {
  id: string;
  ref: string;
  name: string;
  status: string;
  selected: boolean;
  canPreview: boolean;
}

/** What the audio page draws: the core's view of the sound settings. */
export interface AudioPageView {
  enabled: boolean;
  volume: number;
  selected: string;
  subtitle: string;
  groups: SoundGroup[];
  imported: ImportedSoundRow[];
  emptyText: string | null;
  note: string;
}

export type SoundImportAnswer =
  | { cancelled: true }
  | { imported: boolean; tone: "success" | "error"; message: string };

/** Sounds, their page and their settings; merged into the bridge's `Methods`. */
export interface SoundsMethods {
  "sounds.audioPageView": { params: []; result: AudioPageView };
  "sounds.preview": { params: [ref: string]; result: boolean };
  "sounds.chooseAndImport": { params: []; result: SoundImportAnswer };
  "settings.setAudioPrefs": { params: [prefs: AudioPrefs]; result: SettingsState };
  "settings.removeCustomSound": { params: [id: string]; result: SettingsState };
}
