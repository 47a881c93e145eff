/** The command bar's answers from the core, as `composer.preview` and `composer.submit` give them. */

export type ComposerMode = "task" | "calendar";

export type ChipKey = "due" | "tag" | "category" | "block" | "priority" | "critical";

export interface ComposerChip {
  key: ChipKey;
  text: string;
  partial: boolean;
}

export interface ComposerHint {
  key: string;
  label: string;
  partial: boolean;
}

export interface CategoryOption {
  value: string;
  label: string;
  isNew: boolean;
}

export interface CategoryCompletion {
  query: string;
  /** The popover's entry text, cleaned. */
  entry: string;
  options: CategoryOption[];
}

export interface ComposerPreview {
  isCommand: boolean;
  canSubmit: boolean;
  understood: boolean;
  status: string;
  summary: string | null;
  chips: ComposerChip[];
  hints: ComposerHint[];
  category: CategoryCompletion | null;
}

export type Tone = "error" | "success" | "neutral";

export interface ResultMessage {
  tone: Tone;
  text: string;
}

export interface SubmitOutcome {
  message: ResultMessage;
  clearLine: boolean;
  changed: string[];
  /** The calendar day a day command moved to (ISO), when it moved. */
  calendarDay: string | null;
  navigateTo: string | null;
}
