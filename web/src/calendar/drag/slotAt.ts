import { dropTargetAt } from "./dropTargets";

/** The time-grid slot under a window point: its day and minute; null over a block or outside the grid. */
export function slotAt(x: number, y: number): { day: string; minute: number } | null {
  const found = dropTargetAt(x, y);
  if (found?.target.kind !== "timed") return null;
  return { day: found.target.dayIso, minute: found.target.minuteOfDay };
}
