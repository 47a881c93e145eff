/** A task's colours: painted in `color` with `onColor` text, the icon on `iconBg`. */
export interface ItemAccent {
  color: string;
  onColor: string;
  iconBg: string;
  hasCategory: boolean;
}

export interface ItemTooltip {
  title: string;
  body: string | null;
}

/** What every item of the time grid carries. */
export interface GridItem {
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
  tooltip: ItemTooltip;
}

export interface AllDayItem extends GridItem {
  badgeFamily: string;
}

/** One timed block of a day, placed by the core: minutes from local midnight, column of columnCount. */
export interface TimeGridBlock extends GridItem {
  startMinute: number;
  endMinuteExclusive: number;
  column: number;
  columnCount: number;
  density: "compact" | "standard" | "detailed";
  titleLines: number;
  timeText: string;
  /** Free-text category icon (an emoji) and a blank, put before the title. */
  titlePrefix: string | null;
  details: { description: string | null; priority: string | null } | null;
}

export interface TimeGridDay {
  day: string;
  dayNumber: number;
  weekday: string;
  isToday: boolean;
  allDay: { items: AllDayItem[]; moreCount: number; moreText: string | null };
  blocks: TimeGridBlock[];
  hiddenCount: number;
  hiddenText: string | null;
}

/** What `calendar.view` answers for "week", "three" and "custom". */
export interface TimeGridView {
  view: string;
  day: string;
  today: string;
  firstDay: string;
  lastDay: string;
  title: string;
  hours: string[];
  slotTimes: string[];
  nowMinute: number;
  days: TimeGridDay[];
}
