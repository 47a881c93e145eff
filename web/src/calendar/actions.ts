import type { MenuPointerEvent } from "../ui/contextMenu/ContextMenuProvider";

/** Which of the two task sheets: the time grid's (with Metadata) or the month grid's and day list's. */
export type SheetForm = "grid" | "list";

/**
 * What the calendar's views do with a person's actions. The page makes one and hands it to
 * every view, so the month grid, the day list and the time grid open the same editor, sheets
 * and menus. Days are ISO dates; times for the editor are local "yyyy-MM-ddTHH:mm" texts.
 */
export interface CalendarActions {
  /** Makes the day current and shows it in the day view. */
  pickDay: (day: string) => void;
  /** The editor for a new task due that day with no time. */
  addTaskForDay: (day: string) => void;
  /** The editor for a new event from `start` to `end`, in the category when one is given. */
  createTimedTask: (start: string, end: string, category?: string | null) => void;
  editTask: (taskId: string) => void;
  toggleTask: (taskId: string) => void;
  deleteTask: (taskId: string) => void;
  duplicateTask: (taskId: string) => void;
  openTaskSheet: (taskId: string, form: SheetForm) => void;
  /** The item menu at the pointer; an imported event gets its own two entries. */
  openTaskMenu: (event: MenuPointerEvent, taskId: string, form: SheetForm) => void;
}
