import { useCallback, useEffect, useRef, useState } from "react";
import type { ItemTooltip } from "./types";

export const TIP_DELAY_MS = 400;

export interface ShownTip {
  tooltip: ItemTooltip;
  /** The item's box in window pixels; the tip stands above it. */
  box: { left: number; top: number; width: number };
}

/**
 * The grid's one tooltip: shown after TIP_DELAY_MS of hovering an item, never while a block
 * is pressed, moved or resized or slots are being marked.
 */
export function useHoverTip() {
  const [shown, setShown] = useState<ShownTip | null>(null);
  const timer = useRef<number | null>(null);
  const cancel = useCallback(() => {
    if (timer.current !== null) window.clearTimeout(timer.current);
    timer.current = null;
    setShown(null);
  }, []);
  const hover = useCallback(
    (element: HTMLElement, tooltip: ItemTooltip) => {
      cancel();
      timer.current = window.setTimeout(() => {
        timer.current = null;
        if (document.documentElement.hasAttribute("data-grid-busy") || !element.isConnected) return;
        const { left, top, width } = element.getBoundingClientRect();
        setShown({ tooltip, box: { left, top, width } });
      }, TIP_DELAY_MS);
    },
    [cancel],
  );
  useEffect(() => cancel, [cancel]);
  return { shown, hover, cancel };
}
