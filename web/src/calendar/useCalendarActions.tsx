import { useCallback, useMemo, useState, type ReactNode } from "react";
import { call, reportFailure } from "../bridge/client";
import type { MethodName, Params } from "../bridge/methods";
import { useTaskEditor } from "../tasks/editor/useTaskEditor";
import { useContextMenu } from "../ui/contextMenu/ContextMenuProvider";
import type { CalendarActions, SheetForm } from "./actions";
import { indexItems } from "./itemIndex";
import { TaskSheet } from "./sheet/TaskSheet";
import { taskMenuItems } from "./taskMenu";
import type { CalendarView } from "./types";

/** A store call whose answer the page hears through `store-changed`; a refusal is reported. */
function change<M extends MethodName>(method: M, ...params: Params<M>) {
  call(method, ...params).catch(reportFailure);
}

interface ShownSheet {
  taskId: string;
  form: SheetForm;
  open: boolean;
}

/**
 * The page's one set of actions, shared by all its views, and the task sheet they open.
 * The menus learn whether a task is done or imported from the view being shown.
 */
export function useCalendarActions(
  view: CalendarView | undefined,
  pickDay: (day: string) => void,
): { actions: CalendarActions; sheet: ReactNode } {
  const editor = useTaskEditor();
  const { openMenu } = useContextMenu();
  const [shown, setShown] = useState<ShownSheet | null>(null);
  const index = useMemo(() => indexItems(view), [view]);

  const actions = useMemo<CalendarActions>(() => {
    const editTask = (taskId: string) => {
      editor.openTask(taskId);
    };
    const toggleTask = (taskId: string) => {
      change("tasks.toggleTask", taskId);
    };
    const deleteTask = (taskId: string) => {
      change("tasks.removeTask", taskId);
    };
    const duplicateTask = (taskId: string) => {
      change("tasks.duplicateTask", taskId);
    };
    return {
      pickDay,
      addTaskForDay: (day) => {
        // A date-only due is the day at 23:59.
        editor.openNew({ dueText: `${day}T23:59` });
      },
      createTimedTask: (start, end, category) => {
        editor.openNew({ kind: "event", dueText: start, endText: end, ...(category ? { category } : {}) });
      },
      editTask,
      toggleTask,
      deleteTask,
      duplicateTask,
      openTaskSheet: (taskId, form) => {
        setShown({ taskId, form, open: true });
      },
      openTaskMenu: (event, taskId, form) => {
        const task = index.get(taskId) ?? { done: false, readOnly: false };
        openMenu(
          event,
          taskMenuItems(task, form, {
            edit: () => {
              editTask(taskId);
            },
            toggle: () => {
              toggleTask(taskId);
            },
            duplicate: () => {
              duplicateTask(taskId);
            },
            remove: () => {
              deleteTask(taskId);
            },
          }),
        );
      },
    };
  }, [editor, openMenu, index, pickDay]);

  const closeSheet = useCallback(() => {
    setShown((current) => current && { ...current, open: false });
  }, []);
  const sheet = shown && (
    <TaskSheet
      open={shown.open}
      taskId={shown.taskId}
      form={shown.form}
      fallbackTitle={index.get(shown.taskId)?.title}
      actions={actions}
      onClose={closeSheet}
    />
  );
  return { actions, sheet };
}
