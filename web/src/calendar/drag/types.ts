/** The core's record of a block being moved or resized; sent back unchanged with every call. */
export type GridDragRecord = { kind: GridDragKind; taskId: string } & Record<string, unknown>;

export type GridDragKind = "move" | "resize-start" | "resize-end";

/** The slot the pointer last entered during a grid drag. */
export interface PointerTarget {
  day: string;
  minuteOfDay: number;
}

/** Where the dragged block would land, with its start and end as "9:30 AM" texts. */
export interface DragPreview {
  dayIso: string;
  startMinute: number;
  endMinuteExclusive: number;
  startText: string;
  endText: string;
}

export interface SlotSelection {
  dayIso: string;
  startMinuteOfDay: number;
  endMinuteOfDay: number;
}

/** What the quick-add popover opens with; `left`/`top` in window pixels, times as ISO instants. */
export interface QuickAddEntry {
  start: string;
  end: string;
  left: number;
  top: number;
  summary: string;
  category: string | null;
  categories: { name: string; color: string }[];
}

export type DropTarget = { kind: "timed"; dayIso: string; minuteOfDay: number } | { kind: "all-day"; dayIso: string };

export interface Schedule {
  taskId: string;
  dueDate: string;
  endDate: string | null;
}

/** A row as `calendar.beginGridDrag` reads it: the stored task's id and which of its appearances. */
export interface GridRow {
  taskId: string;
  displayDueDate: string;
  rowKey: string;
}

/** The carried-task card's texts ("HIGH PRIORITY", the due text or "No time", the title). */
export interface CarriedCard {
  taskId: string;
  priorityText: string;
  dueText: string;
  title: string;
}
