// Shapes of the app-wide values the core hands to the frame.

export interface Appearance {
  dark: boolean;
  reducedMotion: boolean;
}

/** Whether changes reach storage, and what a person must hear about their data. */
export interface StorageStatus {
  ok: boolean;
  /** Why changes stay in memory, in a person's words; empty while `ok`. */
  problem: string;
  /** Every notice of this run, oldest first; the list only grows. */
  notices: string[];
}
