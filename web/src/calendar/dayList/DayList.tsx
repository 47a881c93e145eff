import { Plus } from "lucide-react";
import { Button } from "../../ui/Button";
import type { CalendarActions } from "../actions";
import type { DayListView } from "../types";
import { DayCard } from "./DayCard";
import "./DayList.css";

/** The "Day" view: the day's count line, "Add Task" and a card per item. */
export function DayList({ view, actions }: { view: DayListView; actions: CalendarActions }) {
  const [day] = view.days;
  return (
    <div className="calendar-day-list" data-testid="calendar-day-list" data-drop-kind="all-day" data-drop-day={day.day}>
      <div className="calendar-day-head">
        <span className="calendar-day-count-line">{day.countText}</span>
        <Button
          variant="primary"
          onPress={() => {
            actions.addTaskForDay(day.day);
          }}
        >
          <Plus size={16} aria-hidden="true" />
          Add Task
        </Button>
      </div>
      {day.emptyText && <p className="calendar-day-empty">{day.emptyText}</p>}
      {day.items.map((item) => (
        <DayCard key={item.rowKey} item={item} actions={actions} />
      ))}
    </div>
  );
}
