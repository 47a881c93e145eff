import type { EditorForm, EditorOpener, EditorOpening, EditorView, TaskState } from "./editor/types";

/** The task store and the task editor; merged into the bridge's `Methods`. */
export interface TasksMethods {
  "tasks.getState": { params: []; result: TaskState };
  "tasks.removeTask": { params: [id: string]; result: TaskState };
  "tasks.editorOpen": { params: [opener: EditorOpener | null]; result: EditorOpening };
  "tasks.editorOpenTask": { params: [id: string]; result: EditorOpening };
  "tasks.editorView": { params: [form: EditorForm, before: EditorForm | null]; result: EditorView };
  "tasks.editorSave": { params: [form: EditorForm, id: string | null]; result: TaskState };
}
