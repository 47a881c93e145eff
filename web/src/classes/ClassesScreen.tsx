import { CalendarDays, GraduationCap, MapPin } from "lucide-react";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { ClassTaskForm } from "./ClassTaskForm";
import type { ScheduleColumn } from "./types";
import { ScreenHeader } from "../app/ScreenHeader";
import "./ClassesScreen.css";

function DayColumn({ column }: { column: ScheduleColumn }) {
  return (
    <div className="class-day" role="listitem" aria-label={column.label} data-testid={`class-day-${column.label}`}>
      <h3 className="class-day-label">{column.label}</h3>
      {column.entries.map((entry) => (
        <article key={entry.id} className="class-entry" data-task-id={entry.id}>
          <p className="class-entry-title">{entry.title}</p>
          {entry.location !== null && (
            <p className="class-entry-line">
              <MapPin size={12} aria-hidden="true" />
              {entry.location}
            </p>
          )}
          <p className="class-entry-line class-entry-time">{entry.timeText}</p>
          {entry.grade !== null && <span className="class-grade">{entry.grade}</span>}
        </article>
      ))}
      {column.moreText !== null && <p className="class-more">{column.moreText}</p>}
      {column.emptyText !== null && <p className="class-none">{column.emptyText}</p>}
    </div>
  );
}

/** The toolkit's classes panel: the week's school schedule and a form per class task. */
export function ClassesScreen() {
  const view = useCoreQuery("classes.view", [], ["tasks"]).data;
  if (!view) return null;
  const { schedule, forms } = view;
  return (
    <section className="screen classes-screen" data-testid="screen-classes" aria-labelledby="classes-title">
      <ScreenHeader id="classes-title" icon={GraduationCap} title={view.heading} />

      <section className="card classes-schedule" aria-labelledby="classes-schedule-title">
        <header className="classes-section-header">
          <h2 id="classes-schedule-title">
            <CalendarDays size={16} aria-hidden="true" />
            {schedule.title}
          </h2>
          <span className="classes-badge" data-testid="classes-badge">
            {schedule.badge}
          </span>
        </header>
        {schedule.columns.length > 0 && (
          <div className="class-week" role="list">
            {schedule.columns.map((column) => (
              <DayColumn key={column.label} column={column} />
            ))}
          </div>
        )}
        {schedule.emptyText !== null && <p className="muted">{schedule.emptyText}</p>}
      </section>

      <section className="classes-forms" aria-labelledby="classes-forms-title">
        <h2 id="classes-forms-title">{forms.title}</h2>
        {forms.items.map((item) => (
          // A stored change of the fields mounts the form afresh with them.
          <ClassTaskForm
            key={`${item.id} ${JSON.stringify(item.fields)}`}
            item={item}
            placeholders={view.placeholders}
            saveLabel={view.saveLabel}
          />
        ))}
        {forms.emptyText !== null && <p className="card muted">{forms.emptyText}</p>}
      </section>
    </section>
  );
}
