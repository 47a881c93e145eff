import type { MouseEvent } from "react";
import type { CalendarActions } from "../actions";
import type { AllDayItem, TimeGridDay } from "./types";

interface GridHeaderProps {
  days: TimeGridDay[];
  actions: CalendarActions;
  onDayMenu: (event: MouseEvent, day: string) => void;
  onHover: (element: HTMLElement, item: AllDayItem) => void;
  onLeave: () => void;
}

function chipTone(item: AllDayItem): string {
  if (item.done) return "done";
  if (item.critical) return "critical";
  return item.badgeFamily;
}

/** The pinned row of day headers, then the all-day row with its chips. */
export function GridHeader({ days, actions, onDayMenu, onHover, onLeave }: GridHeaderProps) {
  return (
    <>
      <div className="grid-head">
        <div className="grid-corner">Time</div>
        {days.map((day) => (
          <button
            key={day.day}
            type="button"
            className="grid-day-head"
            data-today={day.isToday}
            data-drop-kind="all-day"
            data-drop-day={day.day}
            onClick={() => {
              actions.pickDay(day.day);
            }}
            onContextMenu={(event) => {
              onDayMenu(event, day.day);
            }}
          >
            <span className="grid-day-weekday">{day.weekday}</span>
            <span className="grid-day-number">{day.dayNumber}</span>
          </button>
        ))}
      </div>
      <div className="grid-all-day">
        <div className="grid-all-day-label">All Day</div>
        {days.map((day) => (
          <div key={day.day} className="grid-all-day-cell" data-drop-kind="all-day" data-drop-day={day.day}>
            {day.allDay.items.map((item) => (
              <button
                key={item.rowKey}
                type="button"
                className="grid-chip"
                data-tone={chipTone(item)}
                data-done={item.done}
                aria-label={item.tooltip.title}
                onClick={() => {
                  actions.openTaskSheet(item.taskId, "grid");
                }}
                onContextMenu={(event) => {
                  onLeave();
                  actions.openTaskMenu(event, item.taskId, "grid");
                }}
                onPointerEnter={(event) => {
                  onHover(event.currentTarget, item);
                }}
                onPointerLeave={onLeave}
              >
                {item.title}
              </button>
            ))}
            {day.allDay.moreText !== null && <span className="grid-chip-more">{day.allDay.moreText}</span>}
            {day.allDay.items.length === 0 && (
              <button
                type="button"
                className="grid-add"
                onClick={() => {
                  actions.addTaskForDay(day.day);
                }}
              >
                + Add
              </button>
            )}
          </div>
        ))}
      </div>
    </>
  );
}
