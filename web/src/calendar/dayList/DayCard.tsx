import type { CalendarActions } from "../actions";
import { ItemIcon } from "../ItemIcon";
import type { DayCardItem } from "../types";

/** A large card of the day list: a click opens its sheet, a secondary click its menu. */
export function DayCard({ item, actions }: { item: DayCardItem; actions: CalendarActions }) {
  const open = () => {
    actions.openTaskSheet(item.taskId, "list");
  };
  return (
    <article
      className="calendar-card"
      role="button"
      tabIndex={0}
      aria-label={item.title}
      data-task-id={item.taskId}
      data-done={item.done ? "" : undefined}
      style={{ background: item.accent.color, color: item.accent.onColor }}
      onClick={open}
      onKeyDown={(event) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        open();
      }}
      onContextMenu={(event) => {
        actions.openTaskMenu(event, item.taskId, "list");
      }}
    >
      <ItemIcon accent={item.accent} done={item.done} size={44} />
      <div className="calendar-card-body">
        <h3 className="calendar-card-title">{item.title}</h3>
        {item.badge && <span className="calendar-card-badge">{item.badge}</span>}
        {item.descriptionLines.length > 0 && (
          <ul className="calendar-card-lines">
            {item.descriptionLines.map((line, index) => (
              <li key={index}>{line}</li>
            ))}
          </ul>
        )}
        <div className="calendar-card-chips">
          {item.chips.map((chip, index) => (
            <span key={index} className="calendar-card-chip">
              {chip}
            </span>
          ))}
        </div>
      </div>
    </article>
  );
}
