import type { FocusMode } from "../../blocks/dayTransitionState";
import type { TaskState } from "../../tasks/editor/types";
import type { TaskFocusState } from "../types";
import type { DragIntent, SidebarTasks } from "./types";

/**
 * The sidebar task panel's methods; merged into the bridge's `Methods`. It
 * also reads `taskFocus.getState` and watches the current block through the
 * home screen's methods.
 */
export interface HomeSidebarMethods {
  "home.sidebarTasks": { params: [route: string, showLabels: boolean, mode: FocusMode]; result: SidebarTasks };
  "home.deleteTask": { params: [id: string]; result: TaskState };
  "taskFocus.setFocusedTaskId": { params: [id: string | null]; result: TaskFocusState };
  "taskFocus.startTaskDrag": {
    params: [id: string, x: number, y: number, grabX: number, grabY: number, intent: DragIntent | null];
    result: TaskFocusState;
  };
  "taskFocus.updateDragPointer": { params: [x: number, y: number]; result: TaskFocusState };
  "taskFocus.endTaskDrag": { params: []; result: TaskFocusState };
}
