import type { TaskState } from "../../tasks/editor/types";
import type {
  CarriedCard,
  DragPreview,
  DropTarget,
  GridDragKind,
  GridDragRecord,
  GridRow,
  PointerTarget,
  QuickAddEntry,
  Schedule,
  SlotSelection,
} from "./types";

/** The calendar's pointer methods (grid drags, slot selections, drops); merged into the bridge's `Methods`. */
export interface CalendarDragMethods {
  "calendar.beginGridDrag": {
    params: [kind: GridDragKind, row: GridRow];
    result: { drag: GridDragRecord; target: PointerTarget } | null;
  };
  "calendar.dragPreview": { params: [drag: GridDragRecord, target: PointerTarget]; result: DragPreview };
  "calendar.commitGridDrag": { params: [drag: GridDragRecord, target: PointerTarget]; result: Schedule };
  "calendar.finishSelection": {
    params: [selection: SlotSelection, release: { x: number; y: number }, window: { width: number; height: number } | null];
    result: QuickAddEntry;
  };
  "calendar.dropTask": { params: [taskId: string, target: DropTarget]; result: Schedule | null };
  /** The carried-task card's texts; null when the task is gone. */
  "taskFocus.carriedCard": { params: [taskId: string]; result: CarriedCard | null };
  /** The quick-add popover's new event. */
  "tasks.addTask": { params: [task: QuickAddTask]; result: TaskState };
}

export interface QuickAddTask {
  title: string;
  kind: "event";
  dueDate: string;
  endDate: string;
  category: string | null;
}
