import { X } from "lucide-react";
import { useState } from "react";
import { Button, IconButton } from "../../ui/Button";
import { documentZoomFactor } from "../../ui/documentZoom";
import { call, reasonOf } from "../../bridge/client";
import type { CalendarActions } from "../actions";
import { localInputText } from "./localText";
import type { OpenQuickAdd } from "./useSlotSelection";
import "./QuickAddPopover.css";

interface QuickAddPopoverProps {
  entry: OpenQuickAdd;
  onChange: (entry: OpenQuickAdd | null) => void;
  actions: CalendarActions;
}

/** The small form a marked range opens: a title and a category, then add at once or open the editor. */
export function QuickAddPopover({ entry, onChange, actions }: QuickAddPopoverProps) {
  const [failure, setFailure] = useState<string | null>(null);
  const zoom = documentZoomFactor();
  const title = entry.title.trim();
  const close = () => {
    onChange(null);
  };
  const quickAdd = () => {
    call("tasks.addTask", { title, kind: "event", dueDate: entry.start, endDate: entry.end, category: entry.category })
      .then(close)
      .catch((error: unknown) => {
        setFailure(reasonOf(error));
      });
  };
  return (
    <div
      className="quick-add"
      role="dialog"
      aria-label="Quick add"
      data-testid="quick-add"
      style={{ left: entry.left / zoom, top: entry.top / zoom }}
      onPointerDown={(event) => {
        event.stopPropagation();
      }}
    >
      <div className="quick-add-head">
        <span className="quick-add-summary">{entry.summary}</span>
        <IconButton label="Close" icon={X} onPress={close} />
      </div>
      <input
        className="quick-add-title"
        aria-label="Task title"
        placeholder="Task title..."
        autoFocus
        value={entry.title}
        onChange={(event) => {
          onChange({ ...entry, title: event.target.value });
        }}
      />
      {entry.categories.length > 0 && (
        <div className="quick-add-swatches" role="group" aria-label="Category">
          {entry.categories.map((category) => (
            <button
              key={category.name}
              type="button"
              className="quick-add-swatch"
              aria-label={category.name}
              title={category.name}
              aria-pressed={entry.category === category.name}
              style={{ background: category.color }}
              onClick={() => {
                onChange({ ...entry, category: entry.category === category.name ? null : category.name });
              }}
            />
          ))}
        </div>
      )}
      {failure !== null && (
        <p className="quick-add-failure" role="alert">
          {failure}
        </p>
      )}
      <div className="quick-add-buttons">
        <Button
          onPress={() => {
            actions.createTimedTask(localInputText(entry.start), localInputText(entry.end), entry.category);
            close();
          }}
        >
          Editor
        </Button>
        <Button variant="primary" isDisabled={title === ""} onPress={quickAdd}>
          Quick Add
        </Button>
      </div>
    </div>
  );
}
