import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { useState } from "react";
import { Button, Dialog, DialogTrigger, Popover } from "react-aria-components";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { IconButton } from "../../ui/Button";

interface PanelProps {
  day: string;
  onPick: (day: string) => void;
}

/** The month calendar inside the pop-up; it starts at the current day's month. */
function DatePickerPanel({ day, onPick }: PanelProps) {
  const [shown, setShown] = useState(day);
  const picker = useCoreQuery("calendar.datePicker", [shown, day], []);
  const month = picker.data;
  if (!month) return <div className="calendar-date-panel" />;
  return (
    <div className="calendar-date-panel">
      <header className="calendar-date-header">
        <IconButton
          round
          label="Previous month"
          icon={ChevronLeft}
          onPress={() => {
            setShown(month.previousMonth);
          }}
        />
        <span className="calendar-date-title">{month.title}</span>
        <IconButton
          round
          label="Next month"
          icon={ChevronRight}
          onPress={() => {
            setShown(month.nextMonth);
          }}
        />
      </header>
      <div className="calendar-date-grid">
        {month.weekdays.map((weekday) => (
          <span key={weekday} className="calendar-date-weekday">
            {weekday}
          </span>
        ))}
        {month.days.map((cell) => (
          <Button
            key={cell.day}
            className="calendar-date-day"
            data-day={cell.day}
            data-outside={cell.inMonth ? undefined : ""}
            data-today={cell.isToday ? "" : undefined}
            data-chosen={cell.isSelected ? "" : undefined}
            onPress={() => {
              onPick(cell.day);
            }}
          >
            {cell.dayNumber}
          </Button>
        ))}
      </div>
    </div>
  );
}

/** The "Date picker" button and its pop-up month; picking a day closes it. */
export function DatePicker({ day, onPick }: PanelProps) {
  return (
    <DialogTrigger>
      <IconButton round label="Date picker" icon={CalendarDays} />
      <Popover className="calendar-date-popover" placement="bottom">
        <Dialog aria-label="Choose a date" className="calendar-date-dialog">
          {({ close }) => (
            <DatePickerPanel
              day={day}
              onPick={(picked) => {
                onPick(picked);
                close();
              }}
            />
          )}
        </Dialog>
      </Popover>
    </DialogTrigger>
  );
}
