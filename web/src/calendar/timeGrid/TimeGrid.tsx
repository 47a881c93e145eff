import { useCallback, type CSSProperties, type MouseEvent } from "react";
import { createPortal } from "react-dom";
import { useContextMenu } from "../../ui/contextMenu/ContextMenuProvider";
import type { CalendarActions } from "../actions";
import { slotInputTexts } from "../drag/localText";
import { QuickAddPopover } from "../drag/QuickAddPopover";
import { useGridDrag } from "../drag/useGridDrag";
import { useSlotSelection } from "../drag/useSlotSelection";
import { BlockFace } from "./BlockFace";
import { DayColumn } from "./DayColumn";
import { GridHeader } from "./GridHeader";
import { GridTip } from "./GridTip";
import { useHoverTip } from "./useHoverTip";
import { useNowMinute } from "./useNowMinute";
import type { GridItem, TimeGridBlock, TimeGridView } from "./types";
import "./TimeGrid.css";

/** The week, three-day and custom views: a gutter of hours and a column of 96 quarter-hour slots per day. */
export function TimeGrid({ view, actions }: { view: TimeGridView; actions: CalendarActions }) {
  const { openMenu } = useContextMenu();
  const openSheet = useCallback(
    (block: TimeGridBlock) => {
      actions.openTaskSheet(block.taskId, "grid");
    },
    [actions],
  );
  const { active, preview, followerRef, press } = useGridDrag(openSheet);
  const selecting = useSlotSelection();
  const tip = useHoverTip();
  const nowMinute = useNowMinute(view.nowMinute);
  const hover = (element: HTMLElement, item: GridItem) => {
    tip.hover(element, item.tooltip);
  };

  const openDay = (day: string) => () => {
    actions.pickDay(day);
  };
  const dayMenu = (event: MouseEvent, day: string) => {
    openMenu(event, [
      {
        id: "add-task",
        label: "Add task for this day…",
        onSelect: () => {
          actions.addTaskForDay(day);
        },
      },
      { id: "day-view", label: "Open day view", onSelect: openDay(day) },
    ]);
  };
  const slotMenu = (event: MouseEvent, day: string, minute: number) => {
    const [start, end] = slotInputTexts(day, minute);
    openMenu(event, [
      {
        id: "add-task",
        label: `Add task at ${view.slotTimes[minute / 15]}…`,
        onSelect: () => {
          actions.createTimedTask(start, end, null);
        },
      },
      { id: "day-view", label: "Open day view", onSelect: openDay(day) },
    ]);
  };
  const blockHandlers = {
    onPress: press,
    onOpen: openSheet,
    onMenu: (event: MouseEvent, block: TimeGridBlock) => {
      actions.openTaskMenu(event, block.taskId, "grid");
    },
    onHover: hover,
    onLeave: tip.cancel,
  };

  const style = { "--grid-days": view.days.length } as CSSProperties;
  return (
    <div className="time-grid-scroll" data-testid="time-grid">
      <div className="time-grid" style={style} data-dragging={active !== null}>
        <GridHeader days={view.days} actions={actions} onDayMenu={dayMenu} onHover={hover} onLeave={tip.cancel} />
        <div className="grid-body">
          <div className="grid-gutter" aria-hidden="true">
            {view.hours.map((hour) => (
              <span key={hour} className="grid-hour">
                {hour}
              </span>
            ))}
          </div>
          {view.days.map((day, index) => (
            <DayColumn
              key={day.day}
              day={day}
              shade={index % 2 === 1}
              nowMinute={day.isToday ? nowMinute : null}
              draggedTaskId={active?.block.taskId ?? null}
              preview={preview}
              selection={selecting.selection}
              onSlotPress={selecting.press}
              onSlotMenu={slotMenu}
              block={blockHandlers}
            />
          ))}
        </div>
      </div>
      {active &&
        createPortal(
          <div
            ref={followerRef}
            className="grid-block grid-follower"
            data-testid="grid-follower"
            data-done={active.block.done}
            style={{ background: active.block.accent.color, color: active.block.accent.onColor, borderLeftColor: active.block.accent.iconBg }}
            aria-hidden="true"
          >
            <BlockFace block={active.block} />
          </div>,
          document.body,
        )}
      {tip.shown && <GridTip tip={tip.shown} />}
      {selecting.entry && <QuickAddPopover entry={selecting.entry} onChange={selecting.setEntry} actions={actions} />}
    </div>
  );
}
