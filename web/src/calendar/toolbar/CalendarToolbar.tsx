import { Button } from "../../ui/Button";
import type { CalendarMove } from "../methods";
import type { CalendarViewName } from "../types";
import { DatePicker } from "./DatePicker";
import { DayCountField } from "./DayCountField";
import { ViewSwitcher } from "./ViewSwitcher";

export interface CalendarToolbarProps {
  view: CalendarViewName;
  day: string;
  customDayCount: number;
  onView: (view: CalendarViewName) => void;
  onDayCount: (count: number) => void;
  onDay: (day: string) => void;
  onMove: (move: CalendarMove) => void;
}

/** The switcher, the custom count, the date picker and the three moves. */
export function CalendarToolbar({ view, day, customDayCount, onView, onDayCount, onDay, onMove }: CalendarToolbarProps) {
  return (
    <div className="calendar-toolbar">
      <ViewSwitcher view={view} onChange={onView} />
      {view === "custom" && <DayCountField count={customDayCount} onChange={onDayCount} />}
      <div className="calendar-moves">
        <DatePicker day={day} onPick={onDay} />
        <Button
          aria-label="Previous"
          onPress={() => {
            onMove("previous");
          }}
        >
          ←
        </Button>
        <Button
          onPress={() => {
            onMove("today");
          }}
        >
          Today
        </Button>
        <Button
          aria-label="Next"
          onPress={() => {
            onMove("next");
          }}
        >
          →
        </Button>
      </div>
    </div>
  );
}
