import { useRef, type KeyboardEvent, type PointerEvent } from "react";
import { documentZoomFactor } from "../../ui/documentZoom";
import { DRAG_MAX, DRAG_MIN, dragWidth, stepSnap } from "./layout";

interface ResizeStripProps {
  width: number;
  onLive: (width: number | null) => void;
  onCommit: (width: number) => void;
}

/**
 * The strip on the panel's right edge: dragged, the panel follows the pointer
 * and snaps on release; with the keyboard, the arrows step between snaps.
 */
export function ResizeStrip({ width, onLive, onCommit }: ResizeStripProps) {
  const live = useRef<number | null>(null);
  const pointerX = (event: PointerEvent) => event.clientX / documentZoomFactor();

  const end = (event: PointerEvent, commit: boolean) => {
    if (live.current === null) return;
    event.currentTarget.releasePointerCapture(event.pointerId);
    const last = live.current;
    live.current = null;
    if (commit) onCommit(last);
    else onLive(null);
  };

  return (
    <div
      className="resize-strip"
      role="separator"
      aria-orientation="vertical"
      aria-label="Resize sidebar"
      aria-valuenow={width}
      aria-valuemin={DRAG_MIN}
      aria-valuemax={DRAG_MAX}
      tabIndex={0}
      onPointerDown={(event) => {
        if (event.button !== 0) return;
        // The panel's swipe to close must not start under a resize.
        event.stopPropagation();
        event.preventDefault();
        event.currentTarget.setPointerCapture(event.pointerId);
        live.current = width;
      }}
      onPointerMove={(event) => {
        if (live.current === null) return;
        live.current = dragWidth(pointerX(event));
        onLive(live.current);
      }}
      onPointerUp={(event) => {
        end(event, true);
      }}
      onPointerCancel={(event) => {
        end(event, false);
      }}
      onKeyDown={(event: KeyboardEvent) => {
        const direction = event.key === "ArrowRight" ? 1 : event.key === "ArrowLeft" ? -1 : null;
        if (direction === null) return;
        event.preventDefault();
        onCommit(stepSnap(width, direction));
      }}
    />
  );
}
