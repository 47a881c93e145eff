import { Check, Pencil, Undo2 } from "lucide-react";
import { callQuietly, reportFailure } from "../bridge/client";
import { useTaskEditor } from "../tasks/editor/useTaskEditor";
import { IconButton } from "../ui/Button";
import { Tooltip } from "../ui/Tooltip";
import type { FocusedTaskView } from "./types";

const TOOLTIP_DELAY_MS = 250;

/** The one task the card asks to work on now, with its two actions. */
export function FocusedTask({ task }: { task: FocusedTaskView }) {
  const editor = useTaskEditor();
  const { editButton, completeButton } = task;
  return (
    <article className="focused-task" data-testid="focused-task" data-done={task.done}>
      <h3 className="focused-title selectable">{task.title}</h3>
      {task.description !== "" && <p className="focused-description selectable">{task.description}</p>}
      <p className="focused-chips">
        <span className="focused-chip" data-critical={task.priorityChip === "Critical"}>
          {task.priorityChip}
        </span>
        <span className="focused-chip">{task.dueChip}</span>
      </p>
      {task.statusText !== null && (
        <p className="focused-status" data-status={task.status}>
          {task.statusText}
        </p>
      )}
      <div className="focused-actions">
        <Tooltip label={editButton.tooltipTitle} description={editButton.tooltipDescription} delay={TOOLTIP_DELAY_MS}>
          <IconButton
            className="focused-action"
            label={editButton.label}
            icon={Pencil}
            round
            onPress={() => {
              editor.openTask(task.id);
            }}
          />
        </Tooltip>
        <Tooltip
          label={completeButton.tooltipTitle}
          description={completeButton.tooltipDescription}
          delay={TOOLTIP_DELAY_MS}
        >
          <IconButton
            className="focused-action complete"
            label={completeButton.label}
            icon={task.done ? Undo2 : Check}
            round
            onPress={() => {
              // The core picks the next task to focus; the answer is read again on the change.
              callQuietly("tasks.toggleTask", task.id).catch(reportFailure);
            }}
          />
        </Tooltip>
      </div>
    </article>
  );
}
