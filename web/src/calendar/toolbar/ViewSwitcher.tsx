import { ToggleButton } from "react-aria-components";
import type { CalendarViewName } from "../types";

const CHOICES: readonly { view: CalendarViewName; label: string }[] = [
  { view: "month", label: "Grid" },
  { view: "week", label: "Week" },
  { view: "day", label: "Day" },
  { view: "three", label: "3 days" },
  { view: "custom", label: "Custom" },
];

export function ViewSwitcher({ view, onChange }: { view: CalendarViewName; onChange: (view: CalendarViewName) => void }) {
  return (
    <div className="calendar-switcher" role="group" aria-label="Calendar view">
      {CHOICES.map((choice) => (
        <ToggleButton
          key={choice.view}
          className="calendar-switcher-choice"
          isSelected={choice.view === view}
          onChange={() => {
            onChange(choice.view);
          }}
        >
          {choice.label}
        </ToggleButton>
      ))}
    </div>
  );
}
