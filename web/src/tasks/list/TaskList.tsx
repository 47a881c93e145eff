import { useCallback, useState } from "react";
import { useViewportWidth } from "../../app/sidebar/useViewportWidth";
import { ListBody } from "./ListBody";
import { ListHeader } from "./ListHeader";
import { initialListState, pressRail, toggleStack } from "./listState";
import { CHUNK, sameWindow } from "./listWindow";
import { SideRail } from "./SideRail";
import { SortMenu } from "./SortMenu";
import type { ListState, ListWindow } from "./types";
import { useListView } from "./useListView";
import { useRowActions } from "./useRowActions";
import "./TaskList.css";

// From this width the side rail shows; below it, a "Sort" toggle in the header.
const RAIL_MIN_WIDTH = 640;

interface TaskListProps {
  /** A category page's category: the filter starts with it. */
  category?: string;
  /** The category filter cannot be changed (and is not shown). */
  locked?: boolean;
}

/** The user's tasks, filtered, ordered and grouped as chosen, drawn as one windowed list. */
export function TaskList({ category, locked = false }: TaskListProps) {
  const [state, setState] = useState<ListState>(() => initialListState(category, locked));
  const [listWindow, setWindow] = useState<ListWindow>({ first: 0, count: CHUNK });
  const view = useListView(state, listWindow);
  const actions = useRowActions();
  const wide = useViewportWidth() >= RAIL_MIN_WIDTH;

  const change = useCallback((patch: Partial<ListState>) => {
    setState((current) => ({ ...current, ...patch }));
  }, []);
  const showWindow = useCallback((next: ListWindow) => {
    setWindow((current) => (sameWindow(current, next) ? current : next));
  }, []);

  const sortMenu = view && state.sortMenuOpen && <SortMenu menu={view.sortMenu} state={state} onChange={change} />;
  return (
    <div className="task-list">
      <ListHeader state={state} view={view} narrow={!wide} onChange={change} />
      {!wide && sortMenu && (
        <div className="sort-under-header">
          {sortMenu}
          <p className="sort-summary muted">{view.sortSummary}</p>
        </div>
      )}
      <ListBody
        view={view}
        actions={actions}
        onWindow={showWindow}
        onToggleStack={(seriesId) => {
          setState((current) => toggleStack(current, seriesId));
        }}
      />
      {wide && view && (
        <div className="rail-dock">
          {sortMenu && <div className="sort-beside-rail">{sortMenu}</div>}
          <SideRail
            rail={view.rail}
            onPress={(id) => {
              setState((current) => pressRail(current, id));
            }}
          />
        </div>
      )}
    </div>
  );
}
