import type { SidebarTaskRow } from "./types";

/** What a row shows: the title with its Focus chip, and the category and duration line. */
export function TaskRowBody({ row }: { row: SidebarTaskRow }) {
  const { detail } = row;
  return (
    <>
      <span className="sidebar-task-line">
        <span className="sidebar-task-title">{row.title}</span>
        {row.focusChip !== null && <span className="sidebar-task-chip">{row.focusChip}</span>}
      </span>
      {detail && (
        <span className="sidebar-task-detail">
          {detail.category !== null && (
            <>
              <span className="sidebar-task-dot" style={{ background: detail.color ?? undefined }} aria-hidden="true" />
              <span className="sidebar-task-category">{detail.category}</span>
            </>
          )}
          {detail.separator !== null && <span aria-hidden="true">{detail.separator}</span>}
          {detail.duration !== null && <span className="sidebar-task-duration">{detail.duration}</span>}
        </span>
      )}
    </>
  );
}
