import { createPortal } from "react-dom";
import "./TaskDragGhost.css";
import type { CarriedRow } from "./useTaskDrag";

interface TaskDragGhostProps {
  carried: CarriedRow;
  ghostRef: (element: HTMLElement | null) => void;
}

/**
 * The carried-task card under the pointer, above everything and never in the pointer's way:
 * the priority and due line, then the title. Until the core's card texts arrive it shows the
 * title alone.
 */
export function TaskDragGhost({ carried, ghostRef }: TaskDragGhostProps) {
  const { card } = carried;
  return createPortal(
    <div
      ref={ghostRef}
      className="sidebar-task-ghost"
      data-testid="sidebar-task-ghost"
      data-lifted={carried.lifted}
      style={{ width: carried.width }}
      aria-hidden="true"
    >
      <div className="sidebar-task-ghost-card" data-done={carried.row.done}>
        <span className="carried-card-line">
          <span className="carried-card-priority">{card?.priorityText ?? ""}</span>
          <span className="carried-card-due">{card?.dueText ?? ""}</span>
        </span>
        <span className="carried-card-title">{card?.title ?? carried.row.title}</span>
      </div>
    </div>,
    document.body,
  );
}
