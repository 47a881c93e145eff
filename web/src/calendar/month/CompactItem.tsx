import { Check } from "lucide-react";
import type { CalendarActions } from "../actions";
import { ItemIcon } from "../ItemIcon";
import type { CompactItem as Item } from "../types";

/** One item of a month cell: a click opens its sheet, a secondary click its menu. */
export function CompactItem({ item, actions }: { item: Item; actions: CalendarActions }) {
  return (
    <button
      type="button"
      className="calendar-compact"
      data-done={item.done ? "" : undefined}
      data-task-id={item.taskId}
      style={{ background: item.accent.color, color: item.accent.onColor }}
      onClick={(event) => {
        event.stopPropagation();
        actions.openTaskSheet(item.taskId, "list");
      }}
      onContextMenu={(event) => {
        actions.openTaskMenu(event, item.taskId, "list");
      }}
    >
      <span className="calendar-compact-head">
        <ItemIcon accent={item.accent} done={false} size={18} />
        <span className="calendar-compact-title">{item.title}</span>
        {item.done && <Check className="calendar-compact-check" size={14} strokeWidth={3} aria-label="Done" />}
      </span>
      <span className="calendar-compact-due">{item.dueText}</span>
    </button>
  );
}
