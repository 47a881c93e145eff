import { CheckCircle2, Copy, Eye, Pencil, RotateCcw, Trash2 } from "lucide-react";
import type { ContextMenuItem } from "../ui/contextMenu/types";
import type { SheetForm } from "./actions";

/** What a menu needs to know of the task it was opened on. */
export interface MenuTask {
  done: boolean;
  readOnly: boolean;
}

export interface MenuCallbacks {
  edit?: () => void;
  toggle: () => void;
  duplicate?: () => void;
  remove?: () => void;
}

type Entry = Omit<ContextMenuItem, "onSelect"> & { onSelect: (() => void) | undefined };

function present(entries: Entry[]): ContextMenuItem[] {
  return entries.filter((entry): entry is ContextMenuItem => entry.onSelect !== undefined);
}

/**
 * The entries of an item's menu. On the time grid an imported event offers only to view it
 * and to remove the import; elsewhere every item gets the same four entries, and the store
 * ignores changes to imported ones.
 */
export function taskMenuItems(task: MenuTask, form: SheetForm, on: MenuCallbacks): ContextMenuItem[] {
  if (form === "grid" && task.readOnly) {
    return present([
      { id: "view", label: "View ICS event…", icon: Eye, onSelect: on.edit },
      { id: "remove", label: "Remove import", icon: Trash2, destructive: true, onSelect: on.remove },
    ]);
  }
  return present([
    { id: "edit", label: "Edit task…", icon: Pencil, onSelect: on.edit },
    {
      id: "toggle",
      label: task.done ? "Mark not done" : "Mark done",
      icon: task.done ? RotateCcw : CheckCircle2,
      onSelect: on.toggle,
    },
    { id: "duplicate", label: "Duplicate task", icon: Copy, onSelect: on.duplicate },
    { id: "delete", label: "Delete", icon: Trash2, destructive: true, onSelect: on.remove },
  ]);
}
