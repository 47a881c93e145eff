import { Pencil, Plus, Trash2, type LucideIcon } from "lucide-react";
import { useLocation } from "react-router";
import { useDayTransition } from "../../blocks/useDayTransition";
import { call, callQuietly, reportFailure } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { useTaskEditor } from "../../tasks/editor/useTaskEditor";
import { useContextMenu } from "../../ui/contextMenu/ContextMenuProvider";
import type { ContextMenuItem } from "../../ui/contextMenu/types";
import { Button, IconButton } from "../../ui/Button";
import { Tooltip } from "../../ui/Tooltip";
import { SidebarTaskList } from "./SidebarTaskList";
import type { SidebarMenuEntry, SidebarTaskRow, SidebarTasks } from "./types";
import { useCurrentBlockChanges } from "../../blocks/useCurrentBlockChanges";
import "./SidebarTaskPanel.css";

// The icon-only add button still needs a name for screen readers and its tooltip.
const ADD_TASK = "Add a task";

/**
 * The short task list under the sidebar's navigation: the current block's tasks
 * on home, today's elsewhere. A click focuses a task, a secondary click offers
 * its menu, and on home and the calendar a row can be carried to a drop target.
 */
export function SidebarTaskPanel({ labels }: { labels: boolean }) {
  const { pathname } = useLocation();
  const { focusMode } = useDayTransition();
  const blockChanges = useCurrentBlockChanges();
  const { data } = useCoreQuery("home.sidebarTasks", [pathname, labels, focusMode], ["tasks", "settings", "taskFocus"], {
    readAgain: blockChanges,
  });
  const editor = useTaskEditor();
  const { openMenu } = useContextMenu();

  if (!data) return <section className="sidebar-tasks" aria-busy="true" data-labels={labels} />;

  const actions: Record<SidebarMenuEntry["id"], { icon: LucideIcon; run: (id: string) => void }> = {
    "edit-task": { icon: Pencil, run: (id) => { editor.openTask(id); } },
    "delete-task": { icon: Trash2, run: (id) => { callQuietly("home.deleteTask", id).catch(reportFailure); } },
  };
  // An entry this face has no action for is left out rather than offered dead.
  const menuFor = (row: SidebarTaskRow): ContextMenuItem[] =>
    data.menu.filter(({ id }) => id in actions).map(({ id, label, destructive }) => ({
      id,
      label,
      destructive,
      icon: actions[id].icon,
      onSelect: () => {
        actions[id].run(row.id);
      },
    }));

  const addTask = () => {
    const block = data.addButton.presetBlock;
    editor.openNew(block === null ? {} : { block });
  };

  return (
    <section
      className="sidebar-tasks"
      data-testid="sidebar-tasks"
      data-labels={labels}
      aria-label={data.scopeLabel ?? "Tasks"}
    >
      <PanelHeader data={data} />
      {data.tasks.length > 0 ? (
        <SidebarTaskList
          rows={data.tasks}
          onFocus={(row) => {
            call("taskFocus.setFocusedTaskId", row.id).catch(reportFailure);
          }}
          onMenu={(event, row) => {
            openMenu(event, menuFor(row));
          }}
        />
      ) : (
        data.emptyText !== null && <p className="sidebar-tasks-empty">{data.emptyText}</p>
      )}
      {data.addButton.label !== null ? (
        <Button variant="ghost" className="sidebar-tasks-add" onPress={addTask}>
          <Plus size={16} aria-hidden="true" />
          {data.addButton.label}
        </Button>
      ) : (
        <Tooltip label={ADD_TASK} placement="right">
          <IconButton label={ADD_TASK} icon={Plus} className="sidebar-tasks-add compact" onPress={addTask} />
        </Tooltip>
      )}
    </section>
  );
}

function PanelHeader({ data }: { data: SidebarTasks }) {
  return (
    <header className="sidebar-tasks-header">
      {data.scopeLabel !== null && <h2 className="sidebar-tasks-scope">{data.scopeLabel}</h2>}
      <span className="sidebar-tasks-count" data-testid="sidebar-tasks-count">
        {data.activeText}
      </span>
    </header>
  );
}
