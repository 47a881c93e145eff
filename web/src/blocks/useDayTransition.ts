import { createContext, useContext } from "react";
import type { FocusMode, LabelRequest } from "./dayTransitionState";

export interface DayTransition {
  focusMode: FocusMode;
  /** Changes the mode without any transition. */
  setFocusMode(mode: FocusMode): void;
  /** Changes the mode and plays the transition from one label to the other. */
  switchFocusMode(mode: FocusMode, labels?: LabelRequest): void;
  isTransitionAnimationEnabled: boolean;
  setTransitionAnimationEnabled(enabled: boolean): void;
}

export const DayTransitionContext = createContext<DayTransition | null>(null);

export function useDayTransition(): DayTransition {
  const transition = useContext(DayTransitionContext);
  if (!transition) throw new Error("useDayTransition must be used within DayTransitionProvider");
  return transition;
}
