import { useLayoutEffect, useState } from "react";
import { documentZoomFactor } from "../ui/documentZoom";

// Space kept between the widget and the command bar when it has to rise.
const GAP = 8;

/**
 * How far the widget, resting in `box`, must rise to leave the command bar usable: both
 * float at the bottom, and in a narrow window the bar reaches under the widget's corner.
 * Zero when they do not meet. Measured again whenever either changes size, the window is
 * resized or the frame's panels finish moving.
 */
export function useClearOfCommandBar(box: HTMLElement | null): number {
  const [lift, setLift] = useState(0);
  useLayoutEffect(() => {
    const bar = document.querySelector(".command-bar");
    if (!box || !bar) return;
    const measure = () => {
      const rest = box.getBoundingClientRect();
      const dock = bar.getBoundingClientRect();
      const meets = rest.left < dock.right && rest.right > dock.left && rest.bottom > dock.top;
      setLift(meets ? Math.ceil((rest.bottom - dock.top) / documentZoomFactor()) + GAP : 0);
    };
    measure();
    const resized = new ResizeObserver(measure);
    resized.observe(box);
    resized.observe(bar);
    window.addEventListener("resize", measure);
    window.addEventListener("transitionend", measure);
    return () => {
      resized.disconnect();
      window.removeEventListener("resize", measure);
      window.removeEventListener("transitionend", measure);
    };
  }, [box]);
  return lift;
}
