import { useVirtualizer } from "@tanstack/react-virtual";
import { Plus } from "lucide-react";
import { useLayoutEffect, useRef, useState } from "react";
import { useContextMenu } from "../../ui/contextMenu/ContextMenuProvider";
import { windowFor } from "./listWindow";
import { scrollParent } from "./scrollParent";
import { TaskRow } from "./TaskRow";
import type { ListItem, ListView, ListWindow } from "./types";
import type { RowActions } from "./useRowActions";

// First guesses of each kind of item's height; drawn items are measured.
const ESTIMATES: Record<ListItem["type"] | "unknown", number> = { section: 48, row: 68, stackLink: 30, unknown: 68 };
const OVERSCAN = 6;

interface ListBodyProps {
  view: ListView | undefined;
  actions: RowActions;
  onWindow: (window: ListWindow) => void;
  onToggleStack: (seriesId: string) => void;
}

function itemAt(view: ListView | undefined, index: number): ListItem | undefined {
  return view?.items[index - view.first];
}

function Item({ item, actions, onToggleStack }: { item: ListItem } & Pick<ListBodyProps, "actions" | "onToggleStack">) {
  switch (item.type) {
    case "section":
      return (
        <h2 className={item.unassigned ? "list-section unassigned" : "list-section"}>
          <span className="section-label">{item.label}</span>
          <span className="section-count">{item.countText}</span>
        </h2>
      );
    case "stackLink":
      return (
        <button
          type="button"
          className="stack-link"
          aria-expanded={item.expanded}
          onClick={() => {
            onToggleStack(item.seriesId);
          }}
        >
          {item.text}
        </button>
      );
    case "row":
      return <TaskRow item={item} actions={actions} />;
  }
}

/**
 * The list as one windowed column over the page's own scroller: only the items in view
 * (and a few either side) are drawn, and only their window is asked of the core.
 */
export function ListBody({ view, actions, onWindow, onToggleStack }: ListBodyProps) {
  const { openMenu } = useContextMenu();
  const listRef = useRef<HTMLDivElement>(null);
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [margin, setMargin] = useState(0);

  // The list starts below the screen's header, whose height changes with the window.
  useLayoutEffect(() => {
    const list = listRef.current;
    const screen = list?.parentElement;
    if (!list || !screen) return;
    const parent = scrollParent(list);
    setScroller(parent);
    const measure = () => {
      setMargin(list.getBoundingClientRect().top - parent.getBoundingClientRect().top + parent.scrollTop);
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(parent);
    observer.observe(screen);
    return () => {
      observer.disconnect();
    };
  }, []);

  // The virtualizer's functions change with every scroll; this component is not memoised.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: view?.itemCount ?? 0,
    getScrollElement: () => scroller,
    estimateSize: (index) => ESTIMATES[itemAt(view, index)?.type ?? "unknown"],
    overscan: OVERSCAN,
    scrollMargin: margin,
    onChange: (instance) => {
      const drawn = instance.getVirtualItems();
      const [head, tail] = [drawn[0], drawn.at(-1)];
      if (!head || !tail) return;
      onWindow(windowFor(head.index, tail.index));
    },
  });

  return (
    <div
      ref={listRef}
      className="list-body"
      data-testid="task-list-body"
      data-item-count={view?.itemCount ?? 0}
      onContextMenu={(event) => {
        openMenu(event, [{ id: "add", label: "Add task (full form)…", icon: Plus, onSelect: actions.create }]);
      }}
    >
      {view?.emptyText && <p className="list-empty">{view.emptyText}</p>}
      <div className="list-rows" style={{ height: virtualizer.getTotalSize() }}>
        {virtualizer.getVirtualItems().map((virtual) => {
          const item = itemAt(view, virtual.index);
          return (
            <div
              key={virtual.key}
              ref={virtualizer.measureElement}
              data-index={virtual.index}
              className="list-item"
              style={{ transform: `translateY(${virtual.start - margin}px)` }}
            >
              {item ? (
                <Item item={item} actions={actions} onToggleStack={onToggleStack} />
              ) : (
                <div className="row-placeholder" style={{ height: ESTIMATES.unknown }} />
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
