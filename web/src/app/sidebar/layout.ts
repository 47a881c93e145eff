// How wide the left panel is and how it sits beside the content, from the
// viewport's width. Pure, so the thresholds can be checked as tables.

export type SidebarLayout = "overlay" | "rail" | "expanded";

export const SNAP_WIDTHS = [220, 240, 320, 520] as const;
export const DEFAULT_WIDTH = 220;
export const RAIL_WIDTH = 68;
export const MIN_LABEL_WIDTH = 180;
// A drag may run a little past the smallest and largest snaps before snapping back.
export const DRAG_MIN = 220 - 16;
export const DRAG_MAX = 520 + 16;
export const EXPANDED_SHARE = 0.38;
export const OVERLAY_MARGIN = 56;
export const RESIZE_POINTER_OFFSET = 8;

const OVERLAY_BELOW = 680;
const RAIL_BELOW = 900;
// Leaving a narrow mode takes a little more room than entering it, so a
// window resized across a threshold does not flicker between two modes.
const HYSTERESIS = 24;

const isPositive = (n: number) => Number.isFinite(n) && n > 0;

export function layoutFromWidth(width: number, previous: SidebarLayout): SidebarLayout {
  if (!isPositive(width)) return previous;
  const overlayBelow = OVERLAY_BELOW + (previous === "overlay" ? HYSTERESIS : 0);
  const railBelow = RAIL_BELOW + (previous === "expanded" ? 0 : HYSTERESIS);
  if (width < overlayBelow) return "overlay";
  if (width < railBelow) return "rail";
  return "expanded";
}

/** The nearest snap width; a tie goes to the smaller, nothing usable to the default. */
export function snapWidth(width: number): number {
  if (!isPositive(width)) return DEFAULT_WIDTH;
  let best: number = SNAP_WIDTHS[0];
  for (const snap of SNAP_WIDTHS) {
    if (Math.abs(snap - width) < Math.abs(best - width)) best = snap;
  }
  return best;
}

/** The next snap width past `width` in the direction of `direction` (-1 or 1), or the last one. */
export function stepSnap(width: number, direction: -1 | 1): number {
  const beyond = SNAP_WIDTHS.filter((snap) => (direction < 0 ? snap < width : snap > width));
  if (beyond.length === 0) return direction < 0 ? SNAP_WIDTHS[0] : SNAP_WIDTHS[SNAP_WIDTHS.length - 1] ?? DEFAULT_WIDTH;
  return (direction < 0 ? beyond.at(-1) : beyond[0]) ?? DEFAULT_WIDTH;
}

/** The live width while the resize strip is dragged, from the pointer's x. */
export function dragWidth(pointerX: number): number {
  return Math.min(DRAG_MAX, Math.max(DRAG_MIN, pointerX - RESIZE_POINTER_OFFSET));
}

export interface WidthInput {
  layout: SidebarLayout;
  stored: number;
  /** The width under the pointer while the resize strip is dragged. */
  live: number | null;
  viewport: number;
}

export function shownWidth({ layout, stored, live, viewport }: WidthInput): number {
  if (layout === "rail") return RAIL_WIDTH;
  const wanted = layout === "expanded" && live !== null ? live : stored;
  if (!isPositive(viewport)) return wanted;
  const limit = layout === "overlay" ? viewport - OVERLAY_MARGIN : Math.round(EXPANDED_SHARE * viewport);
  return Math.max(RAIL_WIDTH, Math.min(wanted, limit));
}

/** The room the content column leaves for the panel. */
export function reportedWidth(layout: SidebarLayout, open: boolean, shown: number): number {
  return layout === "overlay" || !open ? 0 : shown;
}

export function showsLabels(layout: SidebarLayout, open: boolean, shown: number): boolean {
  return open && layout !== "rail" && shown >= MIN_LABEL_WIDTH;
}
