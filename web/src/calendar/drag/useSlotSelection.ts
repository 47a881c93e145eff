import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { call, reportFailure } from "../../bridge/client";
import { dropTargetOf } from "./dropTargets";
import { slotAt } from "./slotAt";
import type { QuickAddEntry, SlotSelection } from "./types";

export interface OpenQuickAdd extends QuickAddEntry {
  /** The title typed so far; kept when a new selection moves the popover. */
  title: string;
}

export interface SlotSelecting {
  selection: SlotSelection | null;
  entry: OpenQuickAdd | null;
  setEntry: (entry: OpenQuickAdd | null) => void;
  /** Goes on a day column's pointer down; presses on blocks never reach it. */
  press: (event: ReactPointerEvent<HTMLElement>) => void;
}

/**
 * Marking a range of slots on one day; the release asks the core for the quick-add entry of
 * that range and opens the popover at the release point.
 */
export function useSlotSelection(): SlotSelecting {
  const [selection, setSelection] = useState<SlotSelection | null>(null);
  const [entry, setEntry] = useState<OpenQuickAdd | null>(null);
  const stopGesture = useRef<(() => void) | null>(null);

  useEffect(() => () => stopGesture.current?.(), []);

  const press = useCallback((event: ReactPointerEvent<HTMLElement>) => {
    if (event.button !== 0 || document.documentElement.hasAttribute("data-grid-busy")) return;
    const found = dropTargetOf(event.target as Element);
    if (found?.target.kind !== "timed") return;
    event.preventDefault();
    const pointerId = event.pointerId;
    let current: SlotSelection = {
      dayIso: found.target.dayIso,
      startMinuteOfDay: found.target.minuteOfDay,
      endMinuteOfDay: found.target.minuteOfDay,
    };
    setSelection(current);

    const onMove = (move: PointerEvent) => {
      if (move.pointerId !== pointerId) return;
      const slot = slotAt(move.clientX, move.clientY);
      if (!slot || slot.day !== current.dayIso || slot.minute === current.endMinuteOfDay) return;
      current = { ...current, endMinuteOfDay: slot.minute };
      setSelection(current);
    };
    const onUp = (up: PointerEvent) => {
      if (up.pointerId !== pointerId) return;
      const finished = current;
      stop();
      call("calendar.finishSelection", finished, { x: up.clientX, y: up.clientY }, {
        width: window.innerWidth,
        height: window.innerHeight,
      }).then((opened) => {
        setEntry((previous) => ({ ...opened, title: previous?.title ?? "" }));
      }, reportFailure);
    };
    const onCancel = (cancel: PointerEvent) => {
      if (cancel.pointerId === pointerId) stop();
    };
    const stop = () => {
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
      window.removeEventListener("pointercancel", onCancel);
      document.documentElement.removeAttribute("data-grid-busy");
      stopGesture.current = null;
      setSelection(null);
    };
    stopGesture.current = stop;
    document.documentElement.setAttribute("data-grid-busy", "");
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    window.addEventListener("pointercancel", onCancel);
  }, []);

  return { selection, entry, setEntry, press };
}
