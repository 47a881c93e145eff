import { Check, Pencil, Repeat, RotateCcw, Trash2 } from "lucide-react";
import { memo } from "react";
import { Focusable } from "react-aria-components";
import { IconButton } from "../../ui/Button";
import { useContextMenu } from "../../ui/contextMenu/ContextMenuProvider";
import { Tooltip } from "../../ui/Tooltip";
import { RowChips, TIP_DELAY_MS } from "./RowChips";
import type { RowItem } from "./types";
import type { RowActions } from "./useRowActions";

interface TaskRowProps {
  item: RowItem;
  actions: RowActions;
}

/**
 * One task: a press anywhere but on its controls ticks it off or back on. Memoised: the
 * list draws again at every scroll, and rows already in view need not.
 */
export const TaskRow = memo(function TaskRow({ item, actions }: TaskRowProps) {
  const { task, chips, stack, inStack } = item;
  // The cards behind show while the stack is closed.
  const cards = stack && !stack.expanded ? stack.cardsBehind : 0;
  const { openMenu } = useContextMenu();
  const toggle = () => {
    actions.toggle(task.id);
  };
  return (
    <div className={["row-frame", cards > 0 && `stacked-${cards}`, inStack && "in-stack"].filter(Boolean).join(" ")}>
      {Array.from({ length: cards }, (_, i) => (
          <div key={i} className={`stack-card stack-card-${i + 1}`} aria-hidden="true" />
        ))}
      <div
        className={task.done ? "task-row done" : "task-row"}
        role="button"
        tabIndex={0}
        aria-pressed={task.done}
        data-task-id={task.id}
        onClick={(event) => {
          // Only the primary button ticks: some engines follow a secondary press with a click.
          if (event.button === 0) toggle();
        }}
        onKeyDown={(event) => {
          if (event.target !== event.currentTarget) return;
          if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            toggle();
          }
        }}
        onContextMenu={(event) => {
          openMenu(event, [
            { id: "edit", label: "Edit task…", icon: Pencil, onSelect: () => { actions.edit(task.id); } },
            {
              id: "toggle",
              label: task.done ? "Mark Not Done" : "Mark Done",
              icon: task.done ? RotateCcw : Check,
              onSelect: toggle,
            },
            { id: "delete", label: "Delete", icon: Trash2, destructive: true, onSelect: () => { actions.remove(task.id); } },
          ]);
        }}
      >
        <span className="row-check" aria-hidden="true">
          {task.done && <Check size={14} strokeWidth={3} />}
        </span>
        <div className="row-main">
          <div className="row-title-line">
            <span className="row-title">{task.title}</span>
            {stack && (
              <Tooltip label={stack.badgeTip} delay={TIP_DELAY_MS}>
                <Focusable>
                  <span className="stack-badge" tabIndex={0} role="img" aria-label={stack.badgeTip}>
                    <Repeat size={11} aria-hidden="true" />
                    {stack.size}
                  </span>
                </Focusable>
              </Tooltip>
            )}
          </div>
          <RowChips
            chips={chips}
            onRemoveTag={(tag) => {
              actions.removeTag(task.id, tag);
            }}
          />
        </div>
        <span
          className="row-edit"
          onClick={(event) => {
            event.stopPropagation();
          }}
          onKeyDown={(event) => {
            event.stopPropagation();
          }}
        >
          <IconButton
            label="Edit task"
            icon={Pencil}
            onPress={() => {
              actions.edit(task.id);
            }}
          />
        </span>
      </div>
    </div>
  );
});
