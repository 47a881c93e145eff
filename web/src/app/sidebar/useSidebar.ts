import { useEffect, useMemo, useRef, useState } from "react";
import { reportFailure } from "../../bridge/client";
import { setSidebar } from "../../state/settings";
import type { SidebarMode, SidebarState } from "../../state/types";
import { layoutFromWidth, reportedWidth, shownWidth, showsLabels, snapWidth, type SidebarLayout } from "./layout";
import { defaultItems, ORDER_KEY, orderItems, type NavItem } from "./navItems";
import { useViewportWidth } from "./useViewportWidth";

export interface Sidebar {
  layout: SidebarLayout;
  open: boolean;
  mode: SidebarMode;
  /** The panel's width on screen. */
  width: number;
  /** The room the content column leaves for the panel. */
  reported: number;
  labels: boolean;
  items: NavItem[];
  setOpen: (open: boolean) => void;
  toggle: () => void;
  setMode: (mode: SidebarMode) => void;
  /** Stores the current mode's order as a list of paths. */
  setOrder: (paths: string[]) => void;
  /** The width under the pointer while resizing, or null when the drag ends. */
  setLiveWidth: (width: number | null) => void;
  /** Snaps and stores a width. */
  setWidth: (width: number) => void;
}

/** The record as the panel starts from it: the width snapped, missing orders empty. */
function startRecord(stored: SidebarState): SidebarState {
  return {
    open: stored.open,
    width: snapWidth(stored.width),
    mode: stored.mode,
    taskOrder: stored.taskOrder,
    socialOrder: stored.socialOrder,
    appOrder: stored.appOrder,
  };
}

/** Writes the whole record whenever any part of it changes after mount. */
function usePersist(record: SidebarState): void {
  const written = useRef(JSON.stringify(record));
  useEffect(() => {
    const text = JSON.stringify(record);
    if (text === written.current) return;
    written.current = text;
    setSidebar(record).catch(reportFailure);
  }, [record]);
}

/**
 * The left panel's state. The stored record is read once at mount; the
 * layout follows the viewport, and in overlay layout the panel's open state
 * is a flag of its own that is never stored.
 */
export function useSidebar(stored: SidebarState, pinned: readonly string[], pathname: string): Sidebar {
  const [record, setRecord] = useState(() => startRecord(stored));
  usePersist(record);

  const viewport = useViewportWidth();
  const [layoutState, setLayoutState] = useState<{ width: number; layout: SidebarLayout }>(() => ({
    width: viewport,
    layout: layoutFromWidth(viewport, "expanded"),
  }));
  const [overlayOpen, setOverlayOpen] = useState(false);
  const [seenPath, setSeenPath] = useState(pathname);
  // Adjusted while rendering, so no frame shows a stale layout or a stale overlay.
  if (layoutState.width !== viewport) {
    const layout = layoutFromWidth(viewport, layoutState.layout);
    setLayoutState({ width: viewport, layout });
    if (layout !== "overlay") setOverlayOpen(false);
  }
  if (seenPath !== pathname) {
    setSeenPath(pathname);
    setOverlayOpen(false);
  }
  const { layout } = layoutState;
  const [liveWidth, setLiveWidth] = useState<number | null>(null);

  const open = layout === "overlay" ? overlayOpen : record.open;
  const width = shownWidth({ layout, stored: record.width, live: liveWidth, viewport });
  const pinnedKey = pinned.join("\n");
  const items = useMemo(
    () => orderItems(defaultItems(record.mode, pinnedKey === "" ? [] : pinnedKey.split("\n")), record[ORDER_KEY[record.mode]]),
    [record, pinnedKey],
  );

  const setOpen = (next: boolean) => {
    if (layout === "overlay") setOverlayOpen(next);
    else setRecord((current) => ({ ...current, open: next }));
  };

  return {
    layout,
    open,
    mode: record.mode,
    width,
    reported: reportedWidth(layout, open, width),
    labels: showsLabels(layout, open, width),
    items,
    setOpen,
    toggle: () => {
      setOpen(!open);
    },
    setMode: (mode) => {
      setRecord((current) => ({ ...current, mode }));
    },
    setOrder: (paths) => {
      setRecord((current) => ({ ...current, [ORDER_KEY[current.mode]]: paths }));
    },
    setLiveWidth,
    setWidth: (next) => {
      setLiveWidth(null);
      setRecord((current) => ({ ...current, width: snapWidth(next) }));
    },
  };
}
