import type { CalendarItem } from "../types";

export interface ItemTooltip {
  title: string;
  body: string | null;
}

/** What every item of the time grid carries: a calendar item with its hover text. */
export interface GridItem extends CalendarItem {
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
