import type { ReceivedEvent } from "../commands/useCommands";
import "./LastEvent.css";

function describe(event: ReceivedEvent): string {
  return event.payload === undefined ? event.name : `${event.name} ${JSON.stringify(event.payload)}`;
}

/** Shows which shell command arrived last, so menu wiring can be seen working. */
export function LastEvent({ event }: { event: ReceivedEvent | null }) {
  return (
    <p
      className="last-event"
      data-testid="last-event"
      data-event-name={event?.name ?? ""}
      data-seq={event?.seq ?? 0}
      aria-live="polite"
    >
      <span className="last-event-label">Last event</span>
      <code>{event ? describe(event) : "none"}</code>
    </p>
  );
}
