import { useEffect, useState, type RefObject } from "react";
import type { FocusMode } from "../blocks/dayTransitionState";
import { call, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { CardRect } from "./types";

function cardRect(card: HTMLElement | null): CardRect | null {
  if (!card) return null;
  const { left, top, right, bottom } = card.getBoundingClientRect();
  return { left, top, right, bottom };
}

/**
 * Lets a task dragged from the sidebar be dropped on the focus card. The window-wide
 * pointer listeners exist only while a drag meant for the card is under way; the core
 * decides whether the pointer is over the card and which task a drop focuses.
 * Answers whether the card is highlighted.
 */
export function useFocusCardDrop(card: RefObject<HTMLElement | null>, mode: FocusMode): boolean {
  const focus = useCoreQuery("taskFocus.getState", [], ["taskFocus"]).data;
  const dragging = focus?.isPointerDragging === true && focus.taskDragIntent === "focus";
  const [over, setOver] = useState(false);

  useEffect(() => {
    if (!dragging) return;
    // Pointer moves come faster than answers; only the latest one decides the highlight.
    let latest = 0;
    let ended = false;
    const move = (event: PointerEvent) => {
      const rect = cardRect(card.current);
      if (!rect) return;
      const request = ++latest;
      call("home.dragOverFocusCard", event.clientX, event.clientY, rect).then(({ highlighted }) => {
        if (!ended && request === latest) setOver(highlighted);
      }, reportFailure);
    };
    // Up or cancel ends the drag here and now; the store's word that it ended follows.
    const end = (finish: Promise<unknown>) => {
      detach();
      finish.catch(reportFailure);
    };
    const up = (event: PointerEvent) => {
      // Without a card on the page nothing can be hit, yet the drag must still end.
      const rect = cardRect(card.current) ?? { left: 0, top: 0, right: -1, bottom: -1 };
      end(call("home.dropOnFocusCard", mode, event.clientX, event.clientY, rect));
    };
    const cancel = () => {
      end(call("taskFocus.endTaskDrag"));
    };
    const detach = () => {
      ended = true;
      setOver(false);
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", up);
      window.removeEventListener("pointercancel", cancel);
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", up);
    window.addEventListener("pointercancel", cancel);
    return detach;
  }, [dragging, mode, card]);

  return dragging && over;
}
