import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { useLocation } from "react-router";
import { call, reportFailure } from "../../bridge/client";
import { calendarDrop } from "../../calendar/drag/calendarDrop";
import type { CarriedCard } from "../../calendar/drag/types";
import { documentZoomFactor } from "../../ui/documentZoom";
import type { Point } from "../types";
import type { SidebarTaskRow } from "./types";

/** The row being carried, as the ghost draws it. */
export interface CarriedRow {
  row: SidebarTaskRow;
  card: CarriedCard | null;
  /** The row's size in page pixels, so the ghost matches it. */
  width: number;
  height: number;
  /** The pointer has moved since the press: the ghost shows and the row fades. */
  lifted: boolean;
}

export interface TaskDrag {
  carried: CarriedRow | null;
  /** Goes on the ghost: it is moved directly at every pointer move, in the same frame. */
  ghostRef: (element: HTMLElement | null) => void;
  /** Goes on a row's pointer down; rows without a drag intent are left alone. */
  press: (event: ReactPointerEvent<HTMLElement>, row: SidebarTaskRow) => void;
  /** True for the click that a lifted drag's release makes, so it is not read as a click on the row. */
  isDragClick: () => boolean;
}

interface Gesture {
  pointerId: number;
  /** Where inside the row it was grabbed, in window pixels. */
  grab: Point;
  last: Point;
  stop: () => void;
}

function placeGhost(element: HTMLElement | null, gesture: Gesture | null) {
  if (!element || !gesture) return;
  const zoom = documentZoomFactor();
  const x = (gesture.last.x - gesture.grab.x) / zoom;
  const y = (gesture.last.y - gesture.grab.y) / zoom;
  element.style.transform = `translate3d(${x}px, ${y}px, 0)`;
}

/** Sends the newest pointer position, one call in flight at a time, so a fast pointer never queues a backlog. */
function pointerSender() {
  let pending: Point | null = null;
  let busy = false;
  const flush = () => {
    if (busy || !pending) return;
    const { x, y } = pending;
    pending = null;
    busy = true;
    call("taskFocus.updateDragPointer", x, y)
      .catch(reportFailure)
      .finally(() => {
        busy = false;
        flush();
      });
  };
  return {
    send: (point: Point) => {
      pending = point;
      flush();
    },
    drop: () => {
      pending = null;
    },
  };
}

/**
 * Carries a row from a press until the pointer is let go: the focus store hears
 * the start and the moves, and a ghost of the row follows the pointer. The drop
 * target (the home screen's focus card, the calendar) acts on the release; the
 * drag is ended here afterwards, which changes nothing when the target has
 * already ended it.
 */
export function useTaskDrag(): TaskDrag {
  const [carried, setCarried] = useState<CarriedRow | null>(null);
  const gesture = useRef<Gesture | null>(null);
  const ghost = useRef<HTMLElement | null>(null);
  const dragClick = useRef(false);
  const { pathname } = useLocation();
  const onCalendar = useRef(false);
  useEffect(() => {
    onCalendar.current = pathname.startsWith("/calendar");
  }, [pathname]);

  useEffect(
    () => () => {
      gesture.current?.stop();
    },
    [],
  );

  const ghostRef = useCallback((element: HTMLElement | null) => {
    ghost.current = element;
    placeGhost(element, gesture.current);
  }, []);

  const press = useCallback((event: ReactPointerEvent<HTMLElement>, row: SidebarTaskRow) => {
    if (event.button !== 0 || !row.dragIntent) return;
    // A task carried leftwards is not a swipe that closes the sidebar.
    event.stopPropagation();
    gesture.current?.stop();
    dragClick.current = false;
    const box = event.currentTarget.getBoundingClientRect();
    const zoom = documentZoomFactor();
    const start = { x: event.clientX, y: event.clientY };
    const grab = { x: start.x - box.left, y: start.y - box.top };
    const pointer = pointerSender();
    // On the calendar a carry meant for scheduling lands on a day or a slot.
    const drop = row.dragIntent === "schedule" && onCalendar.current ? calendarDrop(row.id) : null;
    let lifted = false;

    const onMove = (move: PointerEvent) => {
      const current = gesture.current;
      if (move.pointerId !== current?.pointerId) return;
      current.last = { x: move.clientX, y: move.clientY };
      placeGhost(ghost.current, current);
      pointer.send(current.last);
      drop?.move(move.clientX, move.clientY);
      if (!lifted && (current.last.x !== start.x || current.last.y !== start.y)) {
        lifted = true;
        setCarried((previous) => previous && { ...previous, lifted: true });
      }
    };
    const onEnd = (end: PointerEvent) => {
      if (end.pointerId !== gesture.current?.pointerId) return;
      dragClick.current = lifted;
      if (end.type === "pointerup") drop?.release(end.clientX, end.clientY);
      else drop?.cancel();
      gesture.current.stop();
    };
    const stop = () => {
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onEnd);
      window.removeEventListener("pointercancel", onEnd);
      delete document.documentElement.dataset.taskDragging;
      pointer.drop();
      gesture.current = null;
      setCarried(null);
      // After every listener of this release has run, so a drop target's call comes first.
      setTimeout(() => {
        dragClick.current = false;
        call("taskFocus.endTaskDrag").catch(reportFailure);
      }, 0);
    };

    gesture.current = { pointerId: event.pointerId, grab, last: start, stop };
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onEnd);
    window.addEventListener("pointercancel", onEnd);
    document.documentElement.dataset.taskDragging = "";
    setCarried({ row, card: null, width: box.width / zoom, height: box.height / zoom, lifted: false });
    call("taskFocus.startTaskDrag", row.id, start.x, start.y, grab.x, grab.y, row.dragIntent).catch(reportFailure);
    call("taskFocus.carriedCard", row.id).then((card) => {
      setCarried((previous) => previous && previous.row.id === row.id && card ? { ...previous, card } : previous);
    }, reportFailure);
  }, []);

  const isDragClick = useCallback(() => dragClick.current, []);

  return { carried, ghostRef, press, isDragClick };
}
