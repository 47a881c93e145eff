import { useCoreQuery } from "../../bridge/useCoreQuery";
import type { ListState, ListView, ListWindow } from "./types";

const STORES = ["tasks", "settings"] as const;

/**
 * The list for `state` with the items of `window`, asked again whenever a task or a setting
 * changes. While a new window is on its way the last answer stays, with its own `first`.
 */
export function useListView(state: ListState, window: ListWindow): ListView | undefined {
  return useCoreQuery("taskList.view", [state, window], STORES).data;
}
