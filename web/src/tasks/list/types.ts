/** The list screens' state as the face holds it and the core reads it (`taskList.view`). */

export type StatusFilter = "all" | "unfinished" | "completed" | "history";
export type ViewMode = "all" | "block" | "category";
export type SortDirection = "asc" | "desc";
export type TaskSortField = "dueDate" | "title" | "priority" | "critical" | "status" | "createdAt" | "updatedAt";
export type GroupSortField = "default" | "label" | "taskCount" | "nearestDue";

export interface ListState {
  searchText: string;
  blockFilter: string[];
  categoryFilter: string[];
  categoryLocked: boolean;
  dueTodayOnly: boolean;
  statusFilter: StatusFilter;
  viewMode: ViewMode;
  sortMenuOpen: boolean;
  taskSort: { field: TaskSortField; direction: SortDirection };
  groupSort: { field: GroupSortField; direction: SortDirection };
  /** The series whose stacks show all their tasks. */
  expandedStacks: string[];
}

/** The items of the flat list the core is asked for: `count` of them from index `first`. */
export interface ListWindow {
  first: number;
  count: number;
}

export interface CategoryStyle {
  color: string;
  onColor: string;
  iconBg: string;
  bg: string;
  text: string;
  border: string;
  accent: string;
  icon?: string;
}

export interface SectionItem {
  type: "section";
  key: string;
  label: string;
  countText: string;
  unassigned: boolean;
}

export interface RowChips {
  block?: string;
  category?: string;
  categoryStyle?: CategoryStyle;
  dueText?: string;
  priority?: "low" | "medium" | "high";
  priorityLabel?: string;
  repeatText?: string;
  tags: string[];
}

export interface RowItem {
  type: "row";
  key: string;
  task: { id: string; title: string; done: boolean; kind: string };
  chips: RowChips;
  /** Present on the row that stands for a stack. */
  stack?: { seriesId: string; size: number; badgeTip: string; cardsBehind: number; expanded: boolean };
  /** One of the other rows of an open stack. */
  inStack: boolean;
}

export interface StackLinkItem {
  type: "stackLink";
  key: string;
  seriesId: string;
  text: string;
  expanded: boolean;
}

export type ListItem = SectionItem | RowItem | StackLinkItem;

export type RailButtonId = "all" | "block" | "category" | "unfinished" | "completed" | "history" | "sort";

export interface RailButton {
  id: RailButtonId;
  title: string;
  description: string;
  active: boolean;
}

export interface SortMenuView {
  taskSorts: { field: TaskSortField; label: string; description: string; current: boolean }[];
  groupSorts: { field: GroupSortField; label: string; current: boolean }[];
  taskDirection: SortDirection;
  groupDirection: SortDirection;
  showSectionOrder: boolean;
  showSectionDirection: boolean;
}

export interface ListView {
  blockChoices: string[];
  categoryChoices: string[];
  blockSelectionText: string;
  categorySelectionText: string;
  sortSummary: string;
  /** The text in place of the body when nothing is shown; null otherwise. */
  emptyText: string | null;
  itemCount: number;
  /** The index of `items[0]` in the whole list. */
  first: number;
  items: ListItem[];
  /** Tinted by the view mode. */
  rail: { tint: ViewMode; buttons: RailButton[] };
  sortMenu: SortMenuView;
}
