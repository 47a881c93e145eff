import { createPortal } from "react-dom";
import "../../ui/Tooltip.css";
import { documentZoomFactor } from "../../ui/documentZoom";
import type { ShownTip } from "./useHoverTip";

/** An item's tooltip above it: the time, kind and title, then the priority and description. */
export function GridTip({ tip }: { tip: ShownTip }) {
  const zoom = documentZoomFactor();
  const { left, top, width } = tip.box;
  return createPortal(
    <div
      className="tooltip grid-tip"
      role="tooltip"
      style={{ left: (left + width / 2) / zoom, top: top / zoom }}
      data-testid="grid-tip"
    >
      <span className="tooltip-label">{tip.tooltip.title}</span>
      {tip.tooltip.body !== null && <span className="tooltip-description grid-tip-body">{tip.tooltip.body}</span>}
    </div>,
    document.body,
  );
}
