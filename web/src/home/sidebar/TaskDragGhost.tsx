import { createPortal } from "react-dom";
import { TaskRowBody } from "./TaskRowBody";
import type { CarriedRow } from "./useTaskDrag";

interface TaskDragGhostProps {
  carried: CarriedRow;
  ghostRef: (element: HTMLElement | null) => void;
}

/** A copy of the carried row under the pointer, above everything and never in the pointer's way. */
export function TaskDragGhost({ carried, ghostRef }: TaskDragGhostProps) {
  return createPortal(
    <div
      ref={ghostRef}
      className="sidebar-task-ghost"
      data-testid="sidebar-task-ghost"
      data-lifted={carried.lifted}
      style={{ width: carried.width, height: carried.height }}
      aria-hidden="true"
    >
      <div className="sidebar-task-ghost-card" data-done={carried.row.done}>
        <TaskRowBody row={carried.row} />
      </div>
    </div>,
    document.body,
  );
}
