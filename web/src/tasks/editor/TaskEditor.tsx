import { useEffect, useState } from "react";
import { call, reasonOf } from "../../bridge/client";
import { ReadOnlyEventView } from "./ReadOnlyEventView";
import { TaskEditorForm } from "./TaskEditorForm";
import type { EditorOpener, EditorOpening } from "./types";
import "./TaskEditor.css";

/** A new task with an opener's prefill, or an existing task by its id. */
export type EditorRequest = { opener?: EditorOpener } | { taskId: string; allowRemoval?: boolean };

interface TaskEditorProps {
  request: EditorRequest;
  onClose: () => void;
}

/** Asks the core how the editor opens, then shows the form or an imported event's details. */
export function TaskEditor({ request, onClose }: TaskEditorProps) {
  const [opening, setOpening] = useState<EditorOpening | null>(null);
  const [failure, setFailure] = useState<string | null>(null);

  useEffect(() => {
    const asked =
      "taskId" in request ? call("tasks.editorOpenTask", request.taskId) : call("tasks.editorOpen", request.opener ?? null);
    let live = true;
    asked
      .then((answer) => {
        if (live) setOpening(answer);
      })
      .catch((error: unknown) => {
        if (live) setFailure(reasonOf(error));
      });
    return () => {
      live = false;
    };
  }, [request]);

  const editing = "taskId" in request;
  let content;
  if (failure !== null) {
    content = (
      <p className="editor-message" role="alert">
        {failure}
      </p>
    );
  } else if (!opening) {
    content = <p className="muted">Opening…</p>;
  } else if (opening.mode === "event") {
    const allowRemoval = editing && request.allowRemoval !== false;
    content = (
      <ReadOnlyEventView taskId={opening.taskId} event={opening.event} allowRemoval={allowRemoval} onClose={onClose} />
    );
  } else {
    content = <TaskEditorForm opening={opening} onClose={onClose} />;
  }
  return <div data-testid={editing ? "task-editor" : "new-task-popup"}>{content}</div>;
}
