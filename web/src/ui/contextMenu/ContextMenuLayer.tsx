import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { FocusScope } from "react-aria";
import { Menu, MenuItem } from "react-aria-components";
import { documentZoomFactor } from "../documentZoom";
import { fitMenu } from "./fitMenu";
import type { OpenMenu } from "./types";
import "./ContextMenuLayer.css";

interface ContextMenuLayerProps {
  menu: OpenMenu;
  onClose: () => void;
}

/** The open context menu, with the invisible layer that catches a press anywhere else. */
export default function ContextMenuLayer({ menu, onClose }: ContextMenuLayerProps) {
  const frame = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState(menu.anchor);

  // Placed before the first paint, so the menu is never seen outside the window,
  // and again whenever its size changes (its entries arrive a moment after it).
  useLayoutEffect(() => {
    const element = frame.current;
    if (!element) return;
    const place = () => {
      const zoom = documentZoomFactor();
      const { width, height } = element.getBoundingClientRect();
      setPosition(
        fitMenu(
          menu.anchor,
          { width: width / zoom, height: height / zoom },
          { width: window.innerWidth / zoom, height: window.innerHeight / zoom },
        ),
      );
    };
    place();
    const resizes = new ResizeObserver(place);
    resizes.observe(element);
    return () => {
      resizes.disconnect();
    };
  }, [menu.anchor]);

  // Scrolling anywhere, in the page or in any scrolled area of it, closes the menu.
  useEffect(() => {
    window.addEventListener("scroll", onClose, { capture: true, passive: true });
    return () => {
      window.removeEventListener("scroll", onClose, { capture: true });
    };
  }, [onClose]);

  return createPortal(
    <>
      <div
        className="context-menu-catcher"
        data-testid="context-menu-catcher"
        onPointerDown={(event) => {
          event.preventDefault();
          onClose();
        }}
        onContextMenu={(event) => {
          event.preventDefault();
        }}
      />
      <FocusScope restoreFocus>
        <div
          ref={frame}
          className="context-menu-frame"
          style={{ left: position.x, top: position.y }}
          onKeyDown={(event) => {
            if (event.key !== "Escape") return;
            // Only the menu closes, not the layers beneath it.
            event.stopPropagation();
            event.preventDefault();
            onClose();
          }}
          onContextMenu={(event) => {
            event.preventDefault();
          }}
        >
          <Menu className="context-menu" aria-label="Context menu" autoFocus="first">
            {menu.items.map(({ id, label, icon: Icon, onSelect, destructive = false }) => (
              <MenuItem
                key={id}
                id={id}
                textValue={label}
                className={destructive ? "context-menu-item destructive" : "context-menu-item"}
                onAction={() => {
                  onClose();
                  onSelect();
                }}
              >
                <span className="context-menu-icon" aria-hidden="true">
                  {Icon && <Icon size={16} />}
                </span>
                <span>{label}</span>
              </MenuItem>
            ))}
          </Menu>
        </div>
      </FocusScope>
    </>,
    document.body,
  );
}
