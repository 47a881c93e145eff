import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { call, reportFailure } from "../../bridge/client";
import { documentZoomFactor } from "../../ui/documentZoom";
import type { TimeGridBlock } from "../timeGrid/types";
import { latestOnly } from "./latestOnly";
import { slotAt } from "./slotAt";
import type { DragPreview, GridDragKind, GridDragRecord, PointerTarget } from "./types";

/** A press held this long on a block becomes a move; a shorter one is a click. */
export const HOLD_MS = 110;

/** The block being moved or resized, as the grid draws it while the pointer moves. */
export interface ActiveDrag {
  kind: GridDragKind;
  block: TimeGridBlock;
  /** The block's box in window pixels when the drag began. */
  from: { left: number; top: number; width: number; height: number };
}

export interface GridDrag {
  active: ActiveDrag | null;
  /** Where the core says the block lands, for the target slot. */
  preview: DragPreview | null;
  /** Goes on the copy of the block that follows the pointer; placed directly at every move. */
  followerRef: (element: HTMLElement | null) => void;
  /** Goes on a block's pointer down. */
  press: (event: ReactPointerEvent<HTMLElement>, block: TimeGridBlock) => void;
}

function kindOf(target: EventTarget): GridDragKind {
  const edge = target instanceof Element ? target.closest<HTMLElement>("[data-edge]")?.dataset.edge : undefined;
  return edge === "start" ? "resize-start" : edge === "end" ? "resize-end" : "move";
}

/** The follower's box for a pointer that moved by (dx, dy) since the press. */
export function followerBox(drag: ActiveDrag, dx: number, dy: number) {
  const { left, top, width, height } = drag.from;
  if (drag.kind === "move") return { left: left + dx, top: top + dy, width, height };
  if (drag.kind === "resize-end") return { left, top, width, height: Math.max(8, height + dy) };
  const shift = Math.min(dy, height - 8);
  return { left, top: top + shift, width, height: height - shift };
}

function place(element: HTMLElement | null, drag: ActiveDrag | null, dx: number, dy: number) {
  if (!element || !drag) return;
  const zoom = documentZoomFactor();
  const box = followerBox(drag, dx, dy);
  element.style.transform = `translate3d(${box.left / zoom}px, ${box.top / zoom}px, 0)`;
  element.style.width = `${box.width / zoom}px`;
  element.style.height = `${box.height / zoom}px`;
}

/**
 * Moving a block (after a hold of HOLD_MS) and resizing it by its edge strips. The copy of
 * the block follows the pointer in the same frame; the core previews the slot under the
 * pointer (one call in flight, the newest target wins) and the release commits once.
 */
export function useGridDrag(onTap: (block: TimeGridBlock) => void): GridDrag {
  const [active, setActive] = useState<ActiveDrag | null>(null);
  const [preview, setPreview] = useState<DragPreview | null>(null);
  const follower = useRef<HTMLElement | null>(null);
  const offset = useRef({ dx: 0, dy: 0 });
  const activeRef = useRef<ActiveDrag | null>(null);
  const tap = useRef(onTap);
  useEffect(() => {
    tap.current = onTap;
  }, [onTap]);
  const stopGesture = useRef<(() => void) | null>(null);

  useEffect(() => () => stopGesture.current?.(), []);

  const followerRef = useCallback((element: HTMLElement | null) => {
    follower.current = element;
    place(element, activeRef.current, offset.current.dx, offset.current.dy);
  }, []);

  const press = useCallback((event: ReactPointerEvent<HTMLElement>, block: TimeGridBlock) => {
    if (event.button !== 0 || block.readOnly) return;
    // The block takes the press: no slot selection under it, no text selected.
    event.preventDefault();
    event.stopPropagation();
    stopGesture.current?.();
    const kind = kindOf(event.target);
    const element = event.currentTarget;
    const rect = element.getBoundingClientRect();
    const start = { x: event.clientX, y: event.clientY };
    const pointerId = event.pointerId;
    let live = true;
    let record: GridDragRecord | null = null;
    let target: PointerTarget | null = null;
    let began: Promise<unknown> | null = null;

    const previews = latestOnly(async (at: PointerTarget) => {
      if (!record) return;
      const answer = await call("calendar.dragPreview", record, at);
      if (live) setPreview(answer);
    });

    const begin = () => {
      const drag: ActiveDrag = {
        kind,
        block,
        from: { left: rect.left, top: rect.top, width: rect.width, height: rect.height },
      };
      activeRef.current = drag;
      setActive(drag);
      const row = { taskId: block.taskId, displayDueDate: block.displayDueDate, rowKey: block.rowKey };
      began = call("calendar.beginGridDrag", kind, row)
        .then((started) => {
          if (!live) return;
          if (!started) {
            // The core refuses this task (read-only, or no due time): nothing moves.
            stop();
            return;
          }
          record = started.drag;
          target ??= started.target;
          previews.push(target);
        })
        .catch((error: unknown) => {
          reportFailure(error);
          stop();
        });
    };
    const timer = kind === "move" ? window.setTimeout(begin, HOLD_MS) : null;
    if (!timer) begin();

    const onMove = (move: PointerEvent) => {
      if (move.pointerId !== pointerId || !began) return;
      offset.current = { dx: move.clientX - start.x, dy: move.clientY - start.y };
      place(follower.current, activeRef.current, offset.current.dx, offset.current.dy);
      const slot = slotAt(move.clientX, move.clientY);
      if (!slot || (target && slot.day === target.day && slot.minute === target.minuteOfDay)) return;
      target = { day: slot.day, minuteOfDay: slot.minute };
      previews.push(target);
    };
    const onUp = (up: PointerEvent) => {
      if (up.pointerId !== pointerId) return;
      const commit = began;
      if (!commit) {
        stop();
        // Let go on the block before the hold became a move: an ordinary click.
        const box = element.getBoundingClientRect();
        const inside = up.clientX >= box.left && up.clientX <= box.right && up.clientY >= box.top && up.clientY <= box.bottom;
        if (inside) tap.current(block);
        return;
      }
      // The copy stays where it was let go until the store's change has been written.
      void commit
        .then(() => (record && target ? call("calendar.commitGridDrag", record, target) : null))
        .catch(reportFailure)
        .finally(stop);
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onCancel);
    };
    const onCancel = (cancel: PointerEvent) => {
      if (cancel.pointerId === pointerId) stop();
    };
    const stop = () => {
      if (!live) return;
      live = false;
      if (timer) window.clearTimeout(timer);
      previews.drop();
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onCancel);
      activeRef.current = null;
      offset.current = { dx: 0, dy: 0 };
      stopGesture.current = null;
      setActive(null);
      setPreview(null);
      document.documentElement.removeAttribute("data-grid-busy");
    };
    stopGesture.current = stop;
    document.documentElement.setAttribute("data-grid-busy", "");
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    window.addEventListener("pointercancel", onCancel);
  }, []);

  return { active, preview, followerRef, press };
}
