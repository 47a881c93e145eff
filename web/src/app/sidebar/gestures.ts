// Horizontal swipes that open and close the left panel, decided from the
// pointer's start and current x.

const OPEN_DISTANCE = 48;
const CLOSE_DISTANCE = 56;
const TAP_TOLERANCE = 8;

/** A leftward swipe on the open panel, during the move or at the release. */
export function swipeCloses(startX: number, x: number): boolean {
  return startX - x >= CLOSE_DISTANCE;
}

/** A rightward swipe from the closed panel's edge zone, while it moves. */
export function edgeOpensOnMove(startX: number, x: number): boolean {
  return x - startX >= OPEN_DISTANCE;
}

/** At the release a tap on the edge zone opens the panel too. */
export function edgeOpensOnRelease(startX: number, x: number): boolean {
  return edgeOpensOnMove(startX, x) || Math.abs(x - startX) < TAP_TOLERANCE;
}
