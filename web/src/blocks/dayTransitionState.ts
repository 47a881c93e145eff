/** How the home screen looks at the day. */
export type FocusMode = "current-block" | "all-day";

export interface TransitionLabels {
  /** The view being left. */
  from: string;
  /** The view being entered. */
  to: string;
}

export type LabelRequest = { [K in keyof TransitionLabels]?: string | undefined };

export interface DayTransitionState {
  focusMode: FocusMode;
  /** The transition on show; at most one at a time. */
  pending: TransitionLabels | null;
}

export type DayTransitionAction =
  | { type: "switch"; mode: FocusMode; labels?: LabelRequest | undefined; play: boolean }
  | { type: "set"; mode: FocusMode }
  | { type: "clear" };

/** How long a transition stays after the last switch. */
export const TRANSITION_MS = 4200;

const DEFAULT_LABELS: Record<FocusMode, string> = {
  "current-block": "Current Block",
  "all-day": "All Day",
};

export const initialDayTransition: DayTransitionState = { focusMode: "current-block", pending: null };

function labelOr(text: string | undefined, mode: FocusMode): string {
  return text?.trim() || DEFAULT_LABELS[mode];
}

export function dayTransitionReducer(state: DayTransitionState, action: DayTransitionAction): DayTransitionState {
  switch (action.type) {
    case "switch":
      // Asking for the mode already shown changes nothing, not even a transition.
      if (action.mode === state.focusMode) return state;
      return {
        focusMode: action.mode,
        pending: action.play
          ? { from: labelOr(action.labels?.from, state.focusMode), to: labelOr(action.labels?.to, action.mode) }
          : null,
      };
    case "set":
      return action.mode === state.focusMode ? state : { ...state, focusMode: action.mode };
    case "clear":
      return state.pending ? { ...state, pending: null } : state;
  }
}
