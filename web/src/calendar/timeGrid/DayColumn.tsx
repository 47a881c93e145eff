import type { MouseEvent, PointerEvent } from "react";
import type { DragPreview, SlotSelection } from "../drag/types";
import { GridBlock } from "./GridBlock";
import type { TimeGridBlock, TimeGridDay } from "./types";

const SLOT_MINUTES = 15;
const SLOTS = Array.from({ length: 96 }, (_, i) => i * SLOT_MINUTES);
const percent = (minute: number) => `${(minute / 1440) * 100}%`;

interface DayColumnProps {
  day: TimeGridDay;
  shade: boolean;
  nowMinute: number | null;
  /** The task being moved or resized, whose blocks step aside. */
  draggedTaskId: string | null;
  preview: DragPreview | null;
  selection: SlotSelection | null;
  onSlotPress: (event: PointerEvent<HTMLElement>) => void;
  onSlotMenu: (event: MouseEvent, day: string, minute: number) => void;
  block: {
    onPress: (event: PointerEvent<HTMLElement>, block: TimeGridBlock) => void;
    onOpen: (block: TimeGridBlock) => void;
    onMenu: (event: MouseEvent, block: TimeGridBlock) => void;
    onHover: (element: HTMLElement, block: TimeGridBlock) => void;
    onLeave: () => void;
  };
}

function Range({ start, end, className, texts }: { start: number; end: number; className: string; texts?: [string, string] }) {
  return (
    <div className={className} style={{ top: percent(start), height: percent(end - start) }} aria-hidden="true">
      {texts && (
        <>
          <span className="grid-preview-start">{texts[0]}</span>
          <span className="grid-preview-end">{texts[1]}</span>
        </>
      )}
    </div>
  );
}

/** One day of the grid: 96 quarter-hour slots, the blocks in a layer above them, the now line and the previews. */
export function DayColumn({ day, shade, nowMinute, draggedTaskId, preview, selection, onSlotPress, onSlotMenu, block }: DayColumnProps) {
  const marked =
    selection?.dayIso === day.day
      ? {
          from: Math.min(selection.startMinuteOfDay, selection.endMinuteOfDay),
          to: Math.max(selection.startMinuteOfDay, selection.endMinuteOfDay) + SLOT_MINUTES,
        }
      : null;
  return (
    <div className="grid-day" data-day={day.day} data-shade={shade} data-today={day.isToday}>
      <div
        className="grid-slots"
        onPointerDown={onSlotPress}
        onContextMenu={(event) => {
          const minute = (event.target as HTMLElement).dataset.dropMinute;
          if (minute !== undefined) onSlotMenu(event, day.day, Number(minute));
        }}
      >
        {SLOTS.map((minute) => (
          <div
            key={minute}
            className="grid-slot"
            data-drop-kind="timed"
            data-drop-day={day.day}
            data-drop-minute={minute}
            data-hour={minute % 60 === 0}
          />
        ))}
      </div>
      {marked && <Range className="grid-selection" start={marked.from} end={marked.to} />}
      <div className="grid-blocks">
        {day.blocks.map((b) => (
          <GridBlock key={b.rowKey} block={b} hidden={b.taskId === draggedTaskId} {...block} />
        ))}
      </div>
      {preview?.dayIso === day.day && (
        <Range
          className="grid-preview"
          start={preview.startMinute}
          end={preview.endMinuteExclusive}
          texts={[preview.startText, preview.endText]}
        />
      )}
      {nowMinute !== null && (
        <div className="grid-now" style={{ top: percent(nowMinute) }} data-testid="grid-now" aria-hidden="true" />
      )}
      {day.hiddenText !== null && <span className="grid-hidden">{day.hiddenText}</span>}
    </div>
  );
}
