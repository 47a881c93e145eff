import type { DropTarget } from "./types";

/** The attributes every calendar drop target carries; the month grid and day list use the same. */
export const DROP_KIND = "data-drop-kind";

const TARGET_SELECTOR = `[${DROP_KIND}]`;

/**
 * The drop target an element stands in, or null: the innermost element with a drop kind that
 * holds it. A timed target's minute must be a whole number.
 */
export function dropTargetOf(element: Element | null): { element: HTMLElement; target: DropTarget } | null {
  const found = element?.closest<HTMLElement>(TARGET_SELECTOR);
  if (!found) return null;
  const { dropKind, dropDay, dropMinute } = found.dataset;
  if (!dropDay) return null;
  if (dropKind === "all-day") return { element: found, target: { kind: "all-day", dayIso: dropDay } };
  if (dropKind !== "timed" || dropMinute === undefined || !/^\d+$/.test(dropMinute)) return null;
  return { element: found, target: { kind: "timed", dayIso: dropDay, minuteOfDay: Number(dropMinute) } };
}

/**
 * Where several targets stand for the same day as all-day (a day's header and its all-day cell),
 * the first on the page carries the highlight.
 */
export function highlightElementFor(found: { element: HTMLElement; target: DropTarget }): HTMLElement {
  if (found.target.kind !== "all-day") return found.element;
  const first = document.querySelector<HTMLElement>(
    `[${DROP_KIND}="all-day"][data-drop-day="${found.target.dayIso}"]`,
  );
  return first ?? found.element;
}

/** The target under a window point; the card, the preview and the now line let the pointer through. */
export function dropTargetAt(x: number, y: number) {
  return dropTargetOf(document.elementFromPoint(x, y));
}
