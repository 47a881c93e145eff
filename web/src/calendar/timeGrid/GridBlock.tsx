import { animate } from "motion/react";
import { useLayoutEffect, useRef, type MouseEvent, type PointerEvent } from "react";
import { BlockFace } from "./BlockFace";
import type { TimeGridBlock } from "./types";

/** Blocks glide to a new place rather than jump. */
export const BLOCK_SPRING = { type: "spring", stiffness: 260, damping: 32, mass: 0.7 } as const;

const percent = (part: number) => `${part * 100}%`;

interface GridBlockProps {
  block: TimeGridBlock;
  /** The task is being moved or resized: its blocks step aside for the copy under the pointer. */
  hidden: boolean;
  onPress: (event: PointerEvent<HTMLElement>, block: TimeGridBlock) => void;
  /** Opens the task's sheet; the pointer's short press comes through `onPress`. */
  onOpen: (block: TimeGridBlock) => void;
  onMenu: (event: MouseEvent, block: TimeGridBlock) => void;
  onHover: (element: HTMLElement, block: TimeGridBlock) => void;
  onLeave: () => void;
}

type Place = Record<"top" | "height" | "left" | "width", string>;

/**
 * Carries the element from its last place to `place` with the spring. A first place is
 * taken as it is: a week of blocks appears at once, and only blocks that move animate.
 */
function useSpringPlace(place: Place) {
  const element = useRef<HTMLDivElement | null>(null);
  const last = useRef<Place | null>(null);
  const { top, height, left, width } = place;
  useLayoutEffect(() => {
    const from = last.current;
    const node = element.current;
    last.current = { top, height, left, width };
    if (!node || !from) return;
    if (from.top === top && from.height === height && from.left === left && from.width === width) return;
    const running = animate(
      node,
      { top: [from.top, top], height: [from.height, height], left: [from.left, left], width: [from.width, width] },
      BLOCK_SPRING,
    );
    return () => {
      running.stop();
    };
  }, [top, height, left, width]);
  return element;
}

/** A timed block at its minutes and column; a spring carries it to a new place. */
export function GridBlock({ block, hidden, onPress, onOpen, onMenu, onHover, onLeave }: GridBlockProps) {
  const place = {
    top: percent(block.startMinute / 1440),
    height: percent((block.endMinuteExclusive - block.startMinute) / 1440),
    left: percent(block.column / block.columnCount),
    width: percent(1 / block.columnCount),
  };
  const placed = useSpringPlace(place);
  return (
    <div ref={placed} className="grid-block-place" style={place}>
      <div
        role="button"
        tabIndex={0}
        aria-label={block.tooltip.title}
        className="grid-block"
        data-testid="grid-block"
        data-task-id={block.taskId}
        data-row-key={block.rowKey}
        data-density={block.density}
        data-done={block.done}
        data-read-only={block.readOnly}
        data-halved={block.columnCount === 2}
        data-hidden={hidden}
        style={
          block.done
            ? undefined
            : { background: block.accent.color, color: block.accent.onColor, borderLeftColor: block.accent.iconBg }
        }
        onPointerDown={(event) => {
          onLeave();
          onPress(event, block);
        }}
        onClick={
          block.readOnly
            ? () => {
                onOpen(block);
              }
            : undefined
        }
        onKeyDown={(event) => {
          if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            onOpen(block);
          }
        }}
        onContextMenu={(event) => {
          onLeave();
          onMenu(event, block);
        }}
        onPointerEnter={(event) => {
          onHover(event.currentTarget, block);
        }}
        onPointerLeave={onLeave}
      >
        {!block.readOnly && <span className="grid-block-edge" data-edge="start" aria-hidden="true" />}
        <BlockFace block={block} />
        {!block.readOnly && <span className="grid-block-edge" data-edge="end" aria-hidden="true" />}
      </div>
    </div>
  );
}
