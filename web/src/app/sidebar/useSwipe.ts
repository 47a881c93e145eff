import { useEffect, useRef, type PointerEvent as ReactPointerEvent } from "react";
import { edgeOpensOnMove, edgeOpensOnRelease, swipeCloses } from "./gestures";

type Decide = { onMove: (startX: number, x: number) => boolean; onRelease: (startX: number, x: number) => boolean };

/**
 * Follows one pointer from a press on the element through the window until it
 * is released or cancelled, and calls `act` once the gesture is decided.
 */
function usePointerGesture(decide: Decide, act: () => void): (event: ReactPointerEvent) => void {
  const stop = useRef<(() => void) | null>(null);
  const actRef = useRef(act);
  useEffect(() => {
    actRef.current = act;
  });
  useEffect(() => () => stop.current?.(), []);

  return (event) => {
    if (event.button !== 0) return;
    stop.current?.();
    const startX = event.clientX;
    const pointerId = event.pointerId;
    const finish = (acted: boolean) => {
      stop.current?.();
      if (acted) actRef.current();
    };
    const onMove = (move: PointerEvent) => {
      if (move.pointerId === pointerId && decide.onMove(startX, move.clientX)) finish(true);
    };
    const onUp = (up: PointerEvent) => {
      if (up.pointerId === pointerId) finish(decide.onRelease(startX, up.clientX));
    };
    const onCancel = (cancel: PointerEvent) => {
      if (cancel.pointerId === pointerId) finish(false);
    };
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    window.addEventListener("pointercancel", onCancel);
    stop.current = () => {
      stop.current = null;
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onCancel);
    };
  };
}

const CLOSE: Decide = { onMove: swipeCloses, onRelease: swipeCloses };
const OPEN: Decide = { onMove: edgeOpensOnMove, onRelease: edgeOpensOnRelease };

/** A leftward swipe that closes the open panel; the returned handler goes on its pointer down. */
export function useSwipeToClose(close: () => void) {
  return usePointerGesture(CLOSE, close);
}

/** A rightward swipe or a tap on the closed panel's edge zone that opens it. */
export function useSwipeToOpen(open: () => void) {
  return usePointerGesture(OPEN, open);
}
