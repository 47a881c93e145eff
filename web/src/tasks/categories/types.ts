/** What the task screens' routes and the category overview answer. */

export interface TaskRoute {
  screen: "list" | "categories" | "category";
  category: string | null;
  /** Where to go instead, replacing the history entry. */
  redirect: string | null;
}

export type { Status } from "../../ui/StatusLine";

export interface CategoryRow {
  name: string;
  slug: string;
  taskCount: number;
  configured: boolean;
  countText: string;
}

export interface CategoryOverview {
  countText: string;
  rows: CategoryRow[];
  emptyTitle: string;
  emptyHint: string;
}
