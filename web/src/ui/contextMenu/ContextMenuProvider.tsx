import { createContext, lazy, Suspense, useCallback, useContext, useMemo, useRef, useState, type ReactNode } from "react";
import { documentZoomFactor } from "../documentZoom";
import type { ContextMenuItem, OpenMenu } from "./types";

/** What `openMenu` needs of a pointer event; React's and the DOM's both serve. */
export type MenuPointerEvent = Pick<MouseEvent, "clientX" | "clientY" | "preventDefault" | "stopPropagation">;

export interface ContextMenuControls {
  /** Opens a menu of `items` at the pointer, in place of the browser's own menu. */
  openMenu: (event: MenuPointerEvent, items: readonly ContextMenuItem[]) => void;
}

const ContextMenuContext = createContext<ContextMenuControls | null>(null);

// The layer's code loads with the first menu, not with the first screen.
const ContextMenuLayer = lazy(() => import("./ContextMenuLayer"));

/** Holds the interface's one context menu and draws it above the page. */
export function ContextMenuProvider({ children }: { children: ReactNode }) {
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const openings = useRef(0);
  const closeMenu = useCallback(() => {
    setMenu(null);
  }, []);

  const controls = useMemo<ContextMenuControls>(
    () => ({
      openMenu: (event, items) => {
        // The browser's menu stays away even when there is nothing to offer.
        event.preventDefault();
        event.stopPropagation();
        if (items.length === 0) return;
        const zoom = documentZoomFactor();
        openings.current += 1;
        setMenu({ anchor: { x: event.clientX / zoom, y: event.clientY / zoom }, items, seq: openings.current });
      },
    }),
    [],
  );

  return (
    <ContextMenuContext.Provider value={controls}>
      {children}
      {menu && (
        <Suspense fallback={null}>
          <ContextMenuLayer key={menu.seq} menu={menu} onClose={closeMenu} />
        </Suspense>
      )}
    </ContextMenuContext.Provider>
  );
}

export function useContextMenu(): ContextMenuControls {
  const controls = useContext(ContextMenuContext);
  if (!controls) throw new Error("useContextMenu must be used within ContextMenuProvider");
  return controls;
}
