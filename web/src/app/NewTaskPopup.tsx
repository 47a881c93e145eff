import { useEffect, useLayoutEffect, useRef } from "react";
import { useTaskEditor } from "../tasks/editor/useTaskEditor";
import { usePopup } from "../ui/popup/PopupProvider";

interface NewTaskPopupProps {
  open: boolean;
  /** Changes at every opening, so each one starts from a fresh editor. */
  generation: number;
  onClose: () => void;
}

/** The page event that opens the editor for an existing task: `detail.taskId` names it. */
export const EDIT_TASK_EVENT = "mwy:edit-task";

/**
 * Keeps the frame's new-task state and the popup in step: an opening shows a
 * fresh editor, the popup closing (Escape, backdrop, a button) closes the
 * state, and the state closing closes the popup.
 */
export function NewTaskPopup({ open, generation, onClose }: NewTaskPopupProps) {
  const editor = useTaskEditor();
  const popup = usePopup();
  const onCloseRef = useRef(onClose);
  useLayoutEffect(() => {
    onCloseRef.current = onClose;
  });
  // The generation whose editor the popup shows, if any.
  const shown = useRef<number | null>(null);

  useEffect(() => {
    if (!open) return;
    shown.current = generation;
    editor.openNew({}, () => {
      // A replaced editor's end is not the end of the one that replaced it.
      if (shown.current !== generation) return;
      shown.current = null;
      onCloseRef.current();
    });
  }, [open, generation, editor]);

  useEffect(() => {
    if (open || shown.current === null) return;
    shown.current = null;
    popup.close();
  }, [open, popup]);

  useEffect(() => {
    const listener = (event: Event) => {
      const detail: unknown = (event as CustomEvent<unknown>).detail;
      const taskId = typeof detail === "object" && detail !== null && "taskId" in detail ? detail.taskId : null;
      if (typeof taskId === "string") editor.openTask(taskId);
    };
    window.addEventListener(EDIT_TASK_EVENT, listener);
    return () => {
      window.removeEventListener(EDIT_TASK_EVENT, listener);
    };
  }, [editor]);

  return null;
}
