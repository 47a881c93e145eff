/** What `home.view` answers: every text of the home screen, ready to draw. */

import type { FocusModeChoice } from "../blocks/FocusModeSwitch";
import type { FocusMode } from "../blocks/dayTransitionState";
import type { TimerPhase } from "../pomodoro/types";

export type CriticalStatus = "overdue" | "dueToday" | "critical";

export interface CriticalReminderView {
  eyebrow: string;
  status: CriticalStatus;
  statusWord: string;
  taskId: string;
  title: string;
  tags: string[];
  others: number;
  /** "+2 more", or null with a single candidate. */
  more: string | null;
}

export interface ButtonText {
  label: string;
  tooltipTitle: string;
  tooltipDescription: string;
}

export interface FocusedTaskView {
  id: string;
  title: string;
  description: string;
  done: boolean;
  priorityChip: string;
  dueChip: string;
  status: "overdue" | "dueToday" | null;
  statusText: string | null;
  editButton: ButtonText;
  completeButton: ButtonText;
}

export interface FocusCardView {
  title: string;
  countLine: string;
  total: number;
  active: number;
  taskIds: string[];
  focusedTask: FocusedTaskView | null;
  empty: { headline: string; hint: string } | null;
}

export interface TimerPanelView {
  eyebrow: string;
  time: string;
  phase: TimerPhase;
  phaseLine: string;
  taskTitle: string | null;
  /** 0 to 100: the elapsed share of the phase. */
  progress: number;
  running: boolean;
  startPauseLabel: string;
  resetLabel: string;
  skipLabel: string;
}

export interface FocusTimerView {
  switch: { time: string; word: string; label: string; highlighted: boolean };
  panel: TimerPanelView | null;
}

export interface HomeView {
  mode: FocusMode;
  heading: string;
  timeRange: string | null;
  focusModeSwitch: FocusModeChoice[];
  criticalReminder: CriticalReminderView | null;
  focusCard: FocusCardView;
  focusTimer: FocusTimerView;
  date: { month: string; day: string; weekday: string };
}

export interface Point {
  x: number;
  y: number;
}

/** The in-memory focus and drag state the home screen and the sidebar share. */
export interface TaskFocusState {
  focusedTaskId: string | null;
  draggedTaskId: string | null;
  taskDragIntent: "focus" | "schedule" | null;
  isPointerDragging: boolean;
  dragPointer: Point;
  dragGrabOffset: Point;
}

/** The card's box in page pixels, edges included. */
export interface CardRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}
