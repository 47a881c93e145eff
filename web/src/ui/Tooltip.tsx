import type { ReactNode } from "react";
import { Tooltip as AriaTooltip, TooltipTrigger, type Placement } from "react-aria-components";
import "./Tooltip.css";

const OPEN_DELAY_MS = 300;
const GAP_PX = 6;
const CORNER_SHIFT_PX = 12;
// Kept this far inside the window, flipping or sliding when the anchor is near an edge.
const WINDOW_PADDING_PX = 8;

/** Corner placements lean outwards, so the tooltip's edge clears the anchor's corner. */
export function tooltipCrossOffset(placement: Placement): number {
  const [, align] = placement.split(" ");
  if (align === "start" || align === "left" || align === "top") return -CORNER_SHIFT_PX;
  if (align === "end" || align === "right" || align === "bottom") return CORNER_SHIFT_PX;
  return 0;
}

export interface TooltipProps {
  /** The first line; for an icon button, usually its accessible name. */
  label: string;
  description?: string;
  placement?: Placement;
  isDisabled?: boolean;
  /** Milliseconds the pointer rests on the control before the tooltip shows. */
  delay?: number;
  /** One focusable control of the kit (a Button, an IconButton, a ToggleButton). */
  children: ReactNode;
}

export function Tooltip({
  label,
  description,
  placement = "top",
  isDisabled = false,
  delay = OPEN_DELAY_MS,
  children,
}: TooltipProps) {
  return (
    <TooltipTrigger delay={delay} closeDelay={0} isDisabled={isDisabled}>
      {children}
      <AriaTooltip
        className="tooltip"
        placement={placement}
        offset={GAP_PX}
        crossOffset={tooltipCrossOffset(placement)}
        containerPadding={WINDOW_PADDING_PX}
      >
        <span className="tooltip-label">{label}</span>
        {description !== undefined && <span className="tooltip-description">{description}</span>}
      </AriaTooltip>
    </TooltipTrigger>
  );
}
