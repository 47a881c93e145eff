import { useSyncExternalStore } from "react";
import { documentZoomFactor } from "../../ui/documentZoom";

function readWidth(): number {
  // The client width leaves out a scroll bar; a page not laid out yet has none.
  // It is measured in window pixels, so a zoomed document is narrower than that.
  const width = document.documentElement.clientWidth || window.innerWidth;
  return width / documentZoomFactor();
}

function subscribe(onChange: () => void): () => void {
  const observer = new ResizeObserver(onChange);
  observer.observe(document.documentElement);
  // A change of zoom is a change of the root's style.
  const zoomWatch = new MutationObserver(onChange);
  zoomWatch.observe(document.documentElement, { attributeFilter: ["style"] });
  window.addEventListener("resize", onChange);
  return () => {
    observer.disconnect();
    zoomWatch.disconnect();
    window.removeEventListener("resize", onChange);
  };
}

/** The viewport's width in page pixels, read again on every resize and zoom. */
export function useViewportWidth(): number {
  return useSyncExternalStore(subscribe, readWidth);
}
