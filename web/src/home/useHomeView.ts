import { useEffect, useState } from "react";
import type { FocusMode } from "../blocks/dayTransitionState";
import { useCurrentBlockChanges } from "../blocks/useCurrentBlockChanges";
import type { StoreName } from "../bridge/events";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { HomeView } from "./types";

const STORES: readonly StoreName[] = ["tasks", "settings", "taskFocus", "pomodoro"];
// The date turns within this long after midnight.
const DATE_REREAD_MS = 30_000;

/** Counts the periods of `ms` the caller has been shown. */
function useTicks(ms: number): number {
  const [ticks, setTicks] = useState(0);
  useEffect(() => {
    const timer = window.setInterval(() => {
      setTicks((count) => count + 1);
    }, ms);
    return () => {
      window.clearInterval(timer);
    };
  }, [ms]);
  return ticks;
}

/** The home screen's whole answer for the focus mode, kept fresh. */
export function useHomeView(mode: FocusMode): HomeView | undefined {
  // A change of block by the clock alone reads again, and plays no transition: only the
  // focus-mode switch does.
  const readAgain = useCurrentBlockChanges() + useTicks(DATE_REREAD_MS);
  return useCoreQuery("home.view", [mode], STORES, { readAgain }).data;
}
