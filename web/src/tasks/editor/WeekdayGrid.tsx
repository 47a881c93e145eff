import { Label, ToggleButton } from "react-aria-components";
import { Tooltip } from "../../ui/Tooltip";
import type { EditorChoices } from "./types";

interface WeekdayGridProps {
  caption: string;
  days: EditorChoices["weekdays"];
  chosen: number[];
  onChange: (weekdays: number[]) => void;
}

/** Seven toggles, Monday first; the list stays ascending without repeats. */
export function WeekdayGrid({ caption, days, chosen, onChange }: WeekdayGridProps) {
  return (
    <div className="field" role="group" aria-label={caption}>
      <Label className="field-label" elementType="span">
        {caption}
      </Label>
      <div className="weekday-grid">
        {days.map(({ day, caption: letter, tooltip }) => (
          <Tooltip key={day} label={tooltip}>
            <ToggleButton
              className="weekday"
              aria-label={tooltip}
              isSelected={chosen.includes(day)}
              onChange={(on) => {
                const rest = chosen.filter((d) => d !== day);
                onChange(on ? [...rest, day].sort((a, b) => a - b) : rest);
              }}
            >
              {letter}
            </ToggleButton>
          </Tooltip>
        ))}
      </div>
    </div>
  );
}
