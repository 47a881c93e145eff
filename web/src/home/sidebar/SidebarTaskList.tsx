import type { MouseEvent } from "react";
import { TaskDragGhost } from "./TaskDragGhost";
import { TaskRowBody } from "./TaskRowBody";
import type { SidebarTaskRow } from "./types";
import { useTaskDrag } from "./useTaskDrag";

interface SidebarTaskListProps {
  rows: readonly SidebarTaskRow[];
  onFocus: (row: SidebarTaskRow) => void;
  onMenu: (event: MouseEvent, row: SidebarTaskRow) => void;
}

/** The rows in the core's order, scrolling on their own when they do not fit. */
export function SidebarTaskList({ rows, onFocus, onMenu }: SidebarTaskListProps) {
  const drag = useTaskDrag();
  const carriedId = drag.carried?.lifted ? drag.carried.row.id : null;
  return (
    <>
      <ul className="sidebar-tasks-list" data-testid="sidebar-task-list">
        {rows.map((row) => (
          <li key={row.id}>
            <button
              type="button"
              className="sidebar-task"
              data-task-id={row.id}
              data-focused={row.focused}
              data-done={row.done}
              data-draggable={row.dragIntent !== null}
              data-carried={row.id === carriedId}
              aria-current={row.focused ? "true" : undefined}
              onPointerDown={(event) => {
                drag.press(event, row);
              }}
              onClick={() => {
                if (!drag.isDragClick()) onFocus(row);
              }}
              onContextMenu={(event) => {
                onMenu(event, row);
              }}
            >
              <TaskRowBody row={row} />
            </button>
          </li>
        ))}
      </ul>
      {drag.carried && <TaskDragGhost carried={drag.carried} ghostRef={drag.ghostRef} />}
    </>
  );
}
