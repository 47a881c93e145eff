/** The sidebar task panel's answer (`home.sidebarTasks`). */
import type { TaskFocusState } from "../types";

export type DragIntent = NonNullable<TaskFocusState["taskDragIntent"]>;

export interface SidebarTaskDetail {
  /** The stored category's name, when the task's category has a record. */
  category: string | null;
  color: string | null;
  /** "·" when both the category and the duration are shown. */
  separator: string | null;
  duration: string | null;
}

export interface SidebarTaskRow {
  id: string;
  title: string;
  done: boolean;
  focused: boolean;
  /** "Focus" on the focused row while labels show. */
  focusChip: string | null;
  detail: SidebarTaskDetail | null;
  /** What a drag from this row does; null where the row cannot be dragged. */
  dragIntent: DragIntent | null;
}

export interface SidebarMenuEntry {
  id: "edit-task" | "delete-task";
  label: string;
  destructive: boolean;
}

export interface SidebarTasks {
  onHome: boolean;
  /** Null without labels. */
  scopeLabel: string | null;
  activeCount: number;
  /** "3 active" with labels, "3" without. */
  activeText: string;
  tasks: SidebarTaskRow[];
  emptyText: string | null;
  addButton: { label: string | null; presetBlock: string | null };
  menu: SidebarMenuEntry[];
}
