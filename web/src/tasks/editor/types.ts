/** The editor's values as the core sends and reads them (`tasks.editor…`). */

export type EditorKind = "task" | "event" | "class" | "reminder" | "habit";
export type RepeatChoice = "none" | "daily" | "weekly" | "monthly";
export type PriorityChoice = "low" | "medium" | "high";

export interface EditorForm {
  kind: EditorKind;
  title: string;
  dueText: string;
  endText: string;
  untilText: string;
  repeat: RepeatChoice;
  /** A whole number once the core has read it; the typed text while "Every" is edited. */
  interval: number | string;
  weekdays: number[];
  priority: PriorityChoice | null;
  critical: boolean;
  block: string;
  category: string;
  tagsText: string;
  description: string;
  notes: string;
  detailsOpen: boolean;
}

export interface EditorView {
  form: EditorForm & { interval: number };
  dueLabel: string;
  showEnd: boolean;
  showRepeat: boolean;
  showSemesterEnd: boolean;
  showEvery: boolean;
  unitWord: string;
  /** Empty while the weekday grid is hidden. */
  weekdaysCaption: string;
  message: string | null;
  canSubmit: boolean;
}

/** The prefill an opener may give a new task. */
export interface EditorOpener {
  kind?: EditorKind;
  dueText?: string;
  endText?: string;
  block?: string;
  category?: string;
}

export interface Choice<V> {
  value: V;
  label: string;
}

export interface KindChoice extends Choice<EditorKind> {
  pickerText: string;
  icon: string;
  badgeFamily: string;
}

export interface EditorChoices {
  kinds: KindChoice[];
  repeats: Choice<RepeatChoice>[];
  priorities: Choice<PriorityChoice | null>[];
  weekdays: { day: number; caption: string; tooltip: string }[];
  blocks: string[];
  categories: string[];
}

export interface ReadOnlyEvent {
  title: string;
  icon: string;
  badgeFamily: string;
  eyebrow: string;
  note: string;
  facts: { caption: string; value: string }[];
  typeLine: string;
}

export type EditorOpening =
  | {
      mode: "create" | "edit";
      taskId: string | null;
      texts: { eyebrow: string; heading: string; submitText: string };
      view: EditorView;
      choices: EditorChoices;
    }
  | { mode: "event"; taskId: string; event: ReadOnlyEvent };

/** The task store's state, as far as the editor reads it. */
export interface TaskState {
  tasks: { id: string; title: string; kind?: string }[];
}
