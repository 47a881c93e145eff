import type { CategoryOverview, Status, TaskRoute } from "./categories/types";
import type { EditorForm, EditorOpener, EditorOpening, EditorView, TaskState } from "./editor/types";
import type { CategoryStyle, ListState, ListView, ListWindow } from "./list/types";

/** The task store, the task editor and the task list screens; merged into the bridge's `Methods`. */
export interface TasksMethods {
  "tasks.getState": { params: []; result: TaskState };
  "tasks.removeTask": { params: [id: string]; result: TaskState };
  "tasks.removeTag": { params: [id: string, tag: string]; result: TaskState };
  "tasks.editorOpen": { params: [opener: EditorOpener | null]; result: EditorOpening };
  "tasks.editorOpenTask": { params: [id: string]; result: EditorOpening };
  "tasks.editorView": { params: [form: EditorForm, before: EditorForm | null]; result: EditorView };
  "tasks.editorSave": { params: [form: EditorForm, id: string | null]; result: TaskState };
  "taskList.view": { params: [state: Partial<ListState>, window?: ListWindow]; result: ListView };
  "taskList.resolveRoute": { params: [path: string]; result: TaskRoute };
  "taskList.categoryOverview": { params: []; result: CategoryOverview };
  "taskList.addCategory": { params: [typedName: string]; result: { status: Status; path: string | null } };
  "taskList.deleteCategoryPrompt": { params: [name: string]; result: Status };
  "taskList.deleteCategory": { params: [name: string]; result: Status };
  "categories.categoryStyle": { params: [name: string | null]; result: CategoryStyle };
}
