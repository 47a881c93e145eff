import { useState } from "react";
import { callQuietly, reasonOf } from "../../bridge/client";
import { Button } from "../../ui/Button";
import { KindIcon } from "./kindIcons";
import type { ReadOnlyEvent } from "./types";

interface ReadOnlyEventViewProps {
  taskId: string;
  event: ReadOnlyEvent;
  allowRemoval: boolean;
  onClose: () => void;
}

/** An imported event's details, shown in place of the editor; it can only be removed. */
export function ReadOnlyEventView({ taskId, event, allowRemoval, onClose }: ReadOnlyEventViewProps) {
  const [refusal, setRefusal] = useState<string | null>(null);
  const remove = async () => {
    try {
      await callQuietly("tasks.removeTask", taskId);
      onClose();
    } catch (error) {
      setRefusal(reasonOf(error));
    }
  };
  return (
    <div className="task-editor read-only-event">
      <header className="editor-header">
        <span className={`kind-badge badge-${event.badgeFamily}`}>
          <KindIcon name={event.icon} size={18} />
        </span>
        <div className="editor-heading">
          <p className="eyebrow">{event.eyebrow}</p>
          <h2 className="editor-title event-title">
            {event.title}
          </h2>
        </div>
      </header>
      <p className="muted event-note">{event.note}</p>
      <dl className="event-facts">
        {event.facts.map((fact) => (
          <div key={fact.caption} className="event-fact">
            <dt>{fact.caption}</dt>
            <dd>{fact.value}</dd>
          </div>
        ))}
      </dl>
      {refusal !== null && (
        <p className="editor-message" role="alert">
          {refusal}
        </p>
      )}
      <div className="editor-buttons">
        <Button onPress={onClose}>Close</Button>
        {allowRemoval && (
          <Button
            variant="danger"
            onPress={() => {
              void remove();
            }}
          >
            Remove import
          </Button>
        )}
      </div>
      <p className="muted event-type">{event.typeLine}</p>
    </div>
  );
}
