import type { PomodoroPageView, PomodoroState, PomodoroWidgetView } from "./types";

/** The focus timer's core methods; merged into the bridge's `Methods`. */
export interface PomodoroMethods {
  "pomodoro.getState": { params: []; result: PomodoroState };
  "pomodoro.start": { params: []; result: PomodoroState };
  "pomodoro.pause": { params: []; result: PomodoroState };
  "pomodoro.reset": { params: []; result: PomodoroState };
  "pomodoro.skipToNextPhase": { params: []; result: PomodoroState };
  "pomodoro.setPanelOpen": { params: [open: boolean]; result: PomodoroState };
  "pomodoro.setDockExpanded": { params: [expanded: boolean]; result: PomodoroState };
  "pomodoro.pageView": { params: []; result: PomodoroPageView };
  "pomodoro.widgetView": { params: [route: string]; result: PomodoroWidgetView };
}
