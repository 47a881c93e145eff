import { useMemo } from "react";
import { callQuietly, reportFailure } from "../../bridge/client";
import { useTaskEditor } from "../editor/useTaskEditor";

export interface RowActions {
  toggle: (id: string) => void;
  edit: (id: string) => void;
  remove: (id: string) => void;
  removeTag: (id: string, tag: string) => void;
  create: () => void;
}

/** What a row's presses do: each goes to the store, and the list hears of it through `store-changed`. */
export function useRowActions(): RowActions {
  const editor = useTaskEditor();
  return useMemo(
    () => ({
      toggle: (id) => {
        callQuietly("tasks.toggleTask", id).catch(reportFailure);
      },
      edit: (id) => {
        editor.openTask(id);
      },
      remove: (id) => {
        callQuietly("tasks.removeTask", id).catch(reportFailure);
      },
      removeTag: (id, tag) => {
        callQuietly("tasks.removeTag", id, tag).catch(reportFailure);
      },
      create: () => {
        editor.openNew();
      },
    }),
    [editor],
  );
}
