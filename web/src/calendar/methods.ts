import type { TaskState } from "../tasks/editor/types";
import type { CalendarView, CalendarViewName, DatePickerView, TaskSheetView } from "./types";

export type CalendarMove = "previous" | "next" | "today";

/** The calendar page's core methods; merged into the bridge's `Methods`. */
export interface CalendarMethods {
  "calendar.view": { params: [view: CalendarViewName, day: string | null, customDayCount: number]; result: CalendarView };
  "calendar.navigate": {
    params: [view: CalendarViewName, day: string | null, move: CalendarMove, customDayCount: number];
    result: string;
  };
  "calendar.readDayCount": { params: [text: string]; result: number | null };
  "calendar.taskSheet": { params: [taskId: string]; result: TaskSheetView | null };
  "calendar.datePicker": { params: [shownMonthDay: string | null, selectedDay: string | null]; result: DatePickerView };
  "tasks.duplicateTask": { params: [id: string]; result: TaskState };
}
