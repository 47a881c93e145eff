import { useState } from "react";
import { call, reportFailure } from "../../bridge/client";

/**
 * The custom view's "Days" field. The core reads what is typed (a whole number, clamped to
 * 1 to 14; other text is ignored); the field shows the count in force once it loses focus.
 */
export function DayCountField({ count, onChange }: { count: number; onChange: (count: number) => void }) {
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <label className="calendar-day-count">
      <span>Days</span>
      <input
        type="number"
        aria-label="Custom day count"
        min={1}
        max={14}
        step={1}
        value={typed ?? String(count)}
        onChange={(event) => {
          const text = event.currentTarget.value;
          setTyped(text);
          call("calendar.readDayCount", text).then((read) => {
            if (read !== null) onChange(read);
          }, reportFailure);
        }}
        onBlur={() => {
          setTyped(null);
        }}
      />
    </label>
  );
}
