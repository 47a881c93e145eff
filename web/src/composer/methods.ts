import type { ComposerMode, ComposerPreview, SubmitOutcome } from "./types";

/** The command bar's core methods; merged into the bridge's `Methods`. */
export interface ComposerMethods {
  "composer.preview": { params: [line: string, entry?: string]; result: ComposerPreview };
  "composer.submit": { params: [line: string, mode: ComposerMode, calendarDay: string | null]; result: SubmitOutcome };
  "composer.applyCategory": { params: [line: string, value: string]; result: string | null };
}
