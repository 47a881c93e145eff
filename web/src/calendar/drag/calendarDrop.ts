import { call, reportFailure } from "../../bridge/client";
import { dropTargetAt, highlightElementFor } from "./dropTargets";
import "./calendarDrop.css";

const HIGHLIGHT = "data-drop-highlight";

/**
 * A task carried from the sidebar over the calendar: the target under the pointer is
 * highlighted at every move, and the release schedules the task on the target under it
 * (the core refuses gone and read-only tasks). The caller ends the carry afterwards.
 */
export function calendarDrop(taskId: string) {
  let lit: HTMLElement | null = null;
  const light = (element: HTMLElement | null) => {
    if (element === lit) return;
    lit?.removeAttribute(HIGHLIGHT);
    lit = element;
    lit?.setAttribute(HIGHLIGHT, "");
  };
  return {
    move(x: number, y: number) {
      const found = dropTargetAt(x, y);
      light(found ? highlightElementFor(found) : null);
    },
    release(x: number, y: number) {
      light(null);
      const found = dropTargetAt(x, y);
      if (found) call("calendar.dropTask", taskId, found.target).catch(reportFailure);
    },
    cancel() {
      light(null);
    },
  };
}
