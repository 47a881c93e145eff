import { useCallback, useEffect, useMemo, useReducer, useRef, useState, type ReactNode } from "react";
import { call, reportFailure } from "../bridge/client";
import { DayTransitionOverlay } from "./DayTransitionOverlay";
import {
  dayTransitionReducer,
  initialDayTransition,
  TRANSITION_MS,
  type FocusMode,
  type LabelRequest,
} from "./dayTransitionState";
import { DayTransitionContext, type DayTransition } from "./useDayTransition";
import { useReducedMotion } from "./useReducedMotion";

/**
 * Writes the flag to the settings store once at mount, so a first start's default
 * is kept, and again whenever it changes.
 */
function usePersistFlag(enabled: boolean): void {
  const written = useRef<boolean | null>(null);
  useEffect(() => {
    if (written.current === enabled) return;
    written.current = enabled;
    call("settings.setDayTransitionEnabled", enabled).catch(reportFailure);
  }, [enabled]);
}

interface DayTransitionProviderProps {
  /** The stored `dayTransitionEnabled`; read at mount only. */
  initialEnabled: boolean;
  children: ReactNode;
}

/** Holds the home screen's focus mode and shows the day transition above everything else. */
export function DayTransitionProvider({ initialEnabled, children }: DayTransitionProviderProps) {
  const [state, dispatch] = useReducer(dayTransitionReducer, initialDayTransition);
  const [enabled, setEnabled] = useState(initialEnabled);
  const reducedMotion = useReducedMotion();
  const plays = enabled && !reducedMotion;
  usePersistFlag(enabled);

  // Every switch makes a new pending transition, so the time counts from the last one.
  const { pending } = state;
  useEffect(() => {
    if (!pending) return;
    const timer = window.setTimeout(() => {
      dispatch({ type: "clear" });
    }, TRANSITION_MS);
    return () => {
      window.clearTimeout(timer);
    };
  }, [pending]);

  const setFocusMode = useCallback((mode: FocusMode) => {
    dispatch({ type: "set", mode });
  }, []);
  const switchFocusMode = useCallback(
    (mode: FocusMode, labels?: LabelRequest) => {
      dispatch({ type: "switch", mode, labels, play: plays });
    },
    [plays],
  );
  const setTransitionAnimationEnabled = useCallback((next: boolean) => {
    setEnabled(next);
    if (!next) dispatch({ type: "clear" });
  }, []);

  const transition = useMemo<DayTransition>(
    () => ({
      focusMode: state.focusMode,
      setFocusMode,
      switchFocusMode,
      isTransitionAnimationEnabled: enabled,
      setTransitionAnimationEnabled,
    }),
    [state.focusMode, setFocusMode, switchFocusMode, enabled, setTransitionAnimationEnabled],
  );

  return (
    <DayTransitionContext value={transition}>
      {children}
      {plays && pending && <DayTransitionOverlay labels={pending} />}
    </DayTransitionContext>
  );
}
