import type { CalendarView } from "./types";

/** What the page's menus and sheets know of a task drawn in the current view. */
export interface IndexedItem {
  title: string;
  done: boolean;
  readOnly: boolean;
}

/** Every task drawn in the view by id, whichever form the view draws it in. */
export function indexItems(view: CalendarView | undefined): Map<string, IndexedItem> {
  const index = new Map<string, IndexedItem>();
  if (!view) return index;
  const add = (items: readonly { taskId: string; title: string; done?: boolean; readOnly?: boolean }[]) => {
    for (const { taskId, title, done = false, readOnly = false } of items) index.set(taskId, { title, done, readOnly });
  };
  for (const day of view.days) {
    if ("items" in day) add(day.items);
    if ("blocks" in day) {
      add(day.allDay.items);
      add(day.blocks);
    }
  }
  return index;
}
