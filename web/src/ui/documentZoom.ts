/**
 * The factor the whole document is scaled by when zoom works through the root
 * element's own `zoom` style, else 1. Pointer positions and measured sizes are
 * then in scaled pixels, and are divided by it to place things in the page.
 */
export function documentZoomFactor(root: HTMLElement = document.documentElement): number {
  const zoom = root.style.getPropertyValue("zoom");
  if (zoom === "" || zoom === "normal") return 1;
  const factor = Number.parseFloat(root.style.getPropertyValue("--app-zoom"));
  return factor > 0 ? factor : 1;
}
