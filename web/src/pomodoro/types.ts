export type TimerPhase = "focus" | "shortBreak" | "longBreak";

/** The focus timer's state as its store answers it. */
export interface PomodoroState {
  phase: TimerPhase;
  secondsLeft: number;
  isRunning: boolean;
  completedFocusSessions: number;
  lastActiveDay: string;
  linkedTaskTitle: string | null;
  panelOpen: boolean;
  dockExpanded: boolean;
}

/** One character of the time text; only digits slide. */
export interface TimeCell {
  char: string;
  digit: boolean;
}

/** The page at "/pomodoro", every text made by the core. */
export interface PomodoroPageView {
  phase: TimerPhase;
  heading: string;
  time: string;
  timeCells: TimeCell[];
  /** 0..100 of the phase elapsed. */
  progress: number;
  minutesIn: string;
  minutesLeft: string;
  taskLine: string;
  linked: boolean;
  /** The accessible names of the three round buttons. */
  buttons: { reset: string; startPause: string; skip: string };
  running: boolean;
}

/** The floating widget on one route. */
export interface PomodoroWidgetView {
  hidden: boolean;
  expanded: boolean;
  phase: TimerPhase;
  shortLabel: string;
  shortLabelCaps: string;
  time: string;
  running: boolean;
  taskTitle: string | null;
  sessionsText: string;
  /** Whole percent of the phase elapsed. */
  progress: number;
  buttons: { startPause: string; reset: string; skip: string };
  collapseLabel: string;
}
