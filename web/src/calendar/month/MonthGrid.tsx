import type { CSSProperties } from "react";
import type { CalendarActions } from "../actions";
import type { MonthView } from "../types";
import { CompactItem } from "./CompactItem";
import "./MonthGrid.css";

/** The "Grid" view: weekday headers and the 42 day cells of the shown month's weeks. */
export function MonthGrid({ view, actions }: { view: MonthView; actions: CalendarActions }) {
  return (
    <div className="calendar-month" data-testid="calendar-month">
      {view.weekdays.map((weekday) => (
        <div key={weekday} className="calendar-month-weekday">
          {weekday}
        </div>
      ))}
      {view.days.map((cell, index) => (
        // A click anywhere but on an item opens the day; the number is the same for the keyboard.
        <div
          key={cell.day}
          className="calendar-month-cell"
          data-day={cell.day}
          data-outside={cell.inMonth ? undefined : ""}
          data-today={cell.isToday ? "" : undefined}
          data-drop-kind="all-day"
          data-drop-day={cell.day}
          style={{ "--i": index } as CSSProperties}
          onClick={() => {
            actions.pickDay(cell.day);
          }}
        >
          <button
            type="button"
            className="calendar-month-number"
            aria-label={`Open ${cell.day} in the day view`}
            onClick={(event) => {
              event.stopPropagation();
              actions.pickDay(cell.day);
            }}
          >
            {cell.dayNumber}
          </button>
          {cell.items.map((item) => (
            <CompactItem key={item.rowKey} item={item} actions={actions} />
          ))}
          {cell.moreText && <span className="calendar-month-more">{cell.moreText}</span>}
          {cell.items.length === 0 && <span className="calendar-month-empty">—</span>}
        </div>
      ))}
    </div>
  );
}
