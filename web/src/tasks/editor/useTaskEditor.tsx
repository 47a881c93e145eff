import { useEffect, useMemo } from "react";
import { usePopup } from "../../ui/popup/PopupProvider";
import { TaskEditor, type EditorRequest } from "./TaskEditor";
import type { EditorOpener } from "./types";

export interface TaskEditorControls {
  /** Opens the editor for a new task, prefilled as the opener gives. */
  openNew: (opener?: EditorOpener, onGone?: () => void) => void;
  /** Opens the editor for the task with this id; an imported one shows read-only. */
  openTask: (taskId: string, onGone?: () => void) => void;
}

interface EditorInPopupProps {
  request: EditorRequest;
  onClose: () => void;
  onGone: (() => void) | undefined;
}

/** The editor as the popup's content; `onGone` hears when the popup no longer shows it. */
function EditorInPopup({ request, onClose, onGone }: EditorInPopupProps) {
  useEffect(
    () => () => {
      onGone?.();
    },
    [onGone],
  );
  return <TaskEditor request={request} onClose={onClose} />;
}

/** Opens the task editor in the popup, replacing whatever the popup shows. */
export function useTaskEditor(): TaskEditorControls {
  const popup = usePopup();
  return useMemo(() => {
    const open = (request: EditorRequest, label: string, onGone?: () => void) => {
      popup.open(<EditorInPopup request={request} onClose={popup.close} onGone={onGone} />, { label });
    };
    return {
      openNew: (opener = {}, onGone) => {
        open({ opener }, "New task", onGone);
      },
      openTask: (taskId, onGone) => {
        open({ taskId }, "Edit task", onGone);
      },
    };
  }, [popup]);
}
