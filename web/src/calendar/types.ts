import type { TimeGridView } from "./timeGrid/types";

/** The page's five views, as they cross the bridge. */
export type CalendarViewName = "month" | "week" | "day" | "three" | "custom";

/** A task's colours: its fill, the text on it and its icon circle. */
export interface ItemAccent {
  color: string;
  onColor: string;
  iconBg: string;
  hasCategory: boolean;
  /** The category's icon: a named glyph or free text such as an emoji. */
  icon?: string;
}

/** What every drawn appearance of a task carries. */
export interface CalendarItem {
  taskId: string;
  rowKey: string;
  title: string;
  kind: string;
  kindLabel: string;
  kindIcon: string;
  done: boolean;
  critical: boolean;
  readOnly: boolean;
  displayDueDate: string;
  accent: ItemAccent;
  /** A named icon of the icon table, or null for none or free text. */
  categoryIcon?: string | null;
}

/** A month cell's item. */
export interface CompactItem extends CalendarItem {
  dueText: string;
}

/** A card of the day list. */
export interface DayCardItem extends CompactItem {
  /** "CRITICAL", "HIGH PRIORITY", or null. */
  badge: string | null;
  descriptionLines: string[];
  chips: string[];
}

export interface MonthCell {
  day: string;
  dayNumber: number;
  inMonth: boolean;
  isToday: boolean;
  items: CompactItem[];
  moreCount: number;
  /** "+2 more", or null when every item is shown. */
  moreText: string | null;
}

interface ViewFrame {
  day: string;
  today: string;
  firstDay: string;
  lastDay: string;
  title: string;
  customDayCount: number;
}

export interface MonthView extends ViewFrame {
  view: "month";
  /** Abbreviated weekday names, Monday first. */
  weekdays: string[];
  days: MonthCell[];
}

export interface DayListDay {
  day: string;
  dayNumber: number;
  isToday: boolean;
  /** "2 due items". */
  countText: string;
  /** "Nothing due" on an empty day, else null. */
  emptyText: string | null;
  items: DayCardItem[];
}

export interface DayListView extends ViewFrame {
  view: "day";
  days: [DayListDay];
}

export type GridView = TimeGridView & ViewFrame & { view: "week" | "three" | "custom" };

/** What `calendar.view` answers; its shape follows the view. */
export type CalendarView = MonthView | DayListView | GridView;

/** The task sheet's content, every line made by the core. */
export interface TaskSheetView {
  taskId: string;
  title: string;
  /** "Open · Due Mar 4, 2025". */
  statusLine: string;
  description: string | null;
  /** "Priority: High", "Type: Task", …: only the fields that are set. */
  lines: string[];
  /** "Mark done" or "Mark not done". */
  toggleLabel: string;
  readOnly: boolean;
  /** The task record as indented JSON text. */
  metadata: string;
}

export interface DatePickerDay {
  day: string;
  dayNumber: number;
  inMonth: boolean;
  isToday: boolean;
  isSelected: boolean;
}

export interface DatePickerView {
  /** The shown month's name, as "March 2025". */
  title: string;
  /** A day of the month before and of the month after, to show them. */
  previousMonth: string;
  nextMonth: string;
  /** Two-letter weekday headers. */
  weekdays: string[];
  days: DatePickerDay[];
}
