export type SnapPoint = "peek" | "half" | "full";

/** From the shortest height to the tallest. */
export const SNAP_POINTS: readonly SnapPoint[] = ["peek", "half", "full"];

const CLOSE_SPEED = 500;
const GROW_SPEED = 520;
const SHRINK_DISTANCE = 72;
const CLOSE_FROM_PEEK_DISTANCE = 110;
const GROW_DISTANCE = 56;

function step(snap: SnapPoint, by: 1 | -1): SnapPoint {
  const index = SNAP_POINTS.indexOf(snap) + by;
  return SNAP_POINTS[Math.min(Math.max(index, 0), SNAP_POINTS.length - 1)] ?? snap;
}

export const tallerSnap = (snap: SnapPoint): SnapPoint => step(snap, 1);
export const shorterSnap = (snap: SnapPoint): SnapPoint => step(snap, -1);

/** The snap button's step: taller each time, and from the tallest back to the shortest. */
export function nextSnap(snap: SnapPoint): SnapPoint {
  return snap === "full" ? "peek" : tallerSnap(snap);
}

export interface DragRelease {
  /** Downward speed at release, in pixels per second. */
  velocity: number;
  /** Downward distance from where the drag began, in pixels. */
  offset: number;
}

/**
 * What letting go of the handle does: close the sheet, or settle at a snap
 * point (the same one when the drag was too short or too slow to count).
 * A fast downward flick closes from any height; at the shortest height a
 * drag must go further down to close than it needs elsewhere to shrink.
 */
export function releaseSnap(snap: SnapPoint, { velocity, offset }: DragRelease): SnapPoint | "close" {
  if (velocity > CLOSE_SPEED) return "close";
  if (velocity < -GROW_SPEED && snap !== "full") return tallerSnap(snap);
  if (offset > SHRINK_DISTANCE) {
    if (snap !== "peek") return shorterSnap(snap);
    return offset > CLOSE_FROM_PEEK_DISTANCE ? "close" : snap;
  }
  return -offset > GROW_DISTANCE ? tallerSnap(snap) : snap;
}
