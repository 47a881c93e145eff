import type { ListState, RailButtonId } from "./types";

export const DEFAULT_TASK_SORT: ListState["taskSort"] = { field: "dueDate", direction: "asc" };
export const DEFAULT_GROUP_SORT: ListState["groupSort"] = { field: "default", direction: "asc" };

/** The state a list starts from each time it is shown; a category page passes its category. */
export function initialListState(category?: string, locked = false): ListState {
  return {
    searchText: "",
    blockFilter: [],
    categoryFilter: category ? [category] : [],
    categoryLocked: locked,
    dueTodayOnly: false,
    statusFilter: "all",
    viewMode: "all",
    sortMenuOpen: false,
    taskSort: DEFAULT_TASK_SORT,
    groupSort: DEFAULT_GROUP_SORT,
    expandedStacks: [],
  };
}

/** A press on a rail button: a view mode is chosen; a status view toggles back to all tasks. */
export function pressRail(state: ListState, id: RailButtonId): ListState {
  switch (id) {
    case "all":
    case "block":
    case "category":
      return { ...state, viewMode: id };
    case "sort":
      return { ...state, sortMenuOpen: !state.sortMenuOpen };
    default:
      return { ...state, statusFilter: state.statusFilter === id ? "all" : id };
  }
}

export function toggleStack(state: ListState, seriesId: string): ListState {
  const open = state.expandedStacks.includes(seriesId);
  return {
    ...state,
    expandedStacks: open ? state.expandedStacks.filter((id) => id !== seriesId) : [...state.expandedStacks, seriesId],
  };
}
