export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

/** How far a menu keeps from every edge of the window. */
export const MENU_MARGIN = 8;

/**
 * Where a menu of `menu` size opened at `anchor` goes so that it stays inside
 * `viewport`, `margin` from each edge: pulled left or up when it would cross
 * the right or bottom edge, and never past the left or top margin, which win
 * when the menu is larger than the window.
 */
export function fitMenu(anchor: Point, menu: Size, viewport: Size, margin = MENU_MARGIN): Point {
  return {
    x: Math.max(margin, Math.min(anchor.x, viewport.width - menu.width - margin)),
    y: Math.max(margin, Math.min(anchor.y, viewport.height - menu.height - margin)),
  };
}
