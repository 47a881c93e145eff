import type { FocusMode } from "../blocks/dayTransitionState";
import type { PomodoroState } from "../pomodoro/types";
import type { TaskState } from "../tasks/editor/types";
import type { CardRect, HomeView, TaskFocusState } from "./types";

/**
 * The home screen's core methods; merged into the bridge's `Methods`. The timer's
 * start, pause, reset and skip come with the focus timer's, the drag's end with the
 * sidebar task panel's.
 */
export interface HomeMethods {
  "home.view": { params: [mode: FocusMode]; result: HomeView };
  "home.dragOverFocusCard": { params: [x: number, y: number, card: CardRect]; result: { highlighted: boolean } };
  "home.dropOnFocusCard": { params: [mode: FocusMode, x: number, y: number, card: CardRect]; result: TaskFocusState };
  "taskFocus.getState": { params: []; result: TaskFocusState };
  "tasks.toggleTask": { params: [id: string]; result: TaskState };
  "pomodoro.togglePanelOpen": { params: []; result: PomodoroState };
  "blocks.watchCurrentBlock": { params: []; result: { name: string | null; minute: number; watchId: number } };
  "blocks.unwatchCurrentBlock": { params: [watchId: number]; result: null };
}
