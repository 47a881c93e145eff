import { Reorder } from "motion/react";
import { useRef, useState } from "react";
import { Link } from "react-aria-components";
import { useLocation } from "react-router";
import { Tooltip } from "../../ui/Tooltip";
import { isActive, movePath, type NavItem } from "./navItems";

interface SidebarNavProps {
  items: NavItem[];
  labels: boolean;
  onReorder: (paths: string[]) => void;
}

const focusItem = (path: string) => {
  requestAnimationFrame(() => {
    document.querySelector<HTMLElement>(`.nav-item[data-path="${CSS.escape(path)}"]`)?.focus();
  });
};

/**
 * The current mode's items, dragged up and down (or moved with Alt+arrow keys)
 * to reorder them. A drag ends without following the link it started on.
 */
export function SidebarNav({ items, labels, onReorder }: SidebarNavProps) {
  const { pathname } = useLocation();
  const paths = items.map((item) => item.path);
  const [dragged, setDragged] = useState<string[] | null>(null);
  const draggedRef = useRef<string[] | null>(null);
  const justDragged = useRef(false);
  const shown = dragged ?? paths;
  const byPath = new Map(items.map((item) => [item.path, item]));

  return (
    <nav aria-label="Navigation" className="sidebar-nav">
      <Reorder.Group
        as="ul"
        axis="y"
        className="nav-list"
        values={shown}
        onReorder={(next: string[]) => {
          draggedRef.current = next;
          setDragged(next);
        }}
      >
        {shown.map((path, index) => {
          const item = byPath.get(path);
          if (!item) return null;
          const Icon = item.icon;
          const active = isActive(item.path, pathname);
          return (
            <Reorder.Item
              key={path}
              as="li"
              value={path}
              className="nav-row"
              onDragStart={() => {
                justDragged.current = true;
              }}
              onDragEnd={() => {
                if (draggedRef.current) onReorder(draggedRef.current);
                draggedRef.current = null;
                setDragged(null);
              }}
              onClickCapture={(event) => {
                if (!justDragged.current) return;
                justDragged.current = false;
                event.preventDefault();
              }}
              onPointerDown={() => {
                justDragged.current = false;
              }}
            >
              <Tooltip label={item.label} placement="right" isDisabled={labels}>
                <Link
                  href={item.path}
                  className={active ? "nav-item active" : "nav-item"}
                  data-path={item.path}
                  aria-current={active ? "page" : false}
                  onKeyDown={(event) => {
                    const delta = event.key === "ArrowUp" ? -1 : event.key === "ArrowDown" ? 1 : 0;
                    if (!event.altKey || delta === 0) {
                      event.continuePropagation();
                      return;
                    }
                    onReorder(movePath(paths, index, delta));
                    focusItem(item.path);
                  }}
                >
                  <Icon size={18} aria-hidden="true" />
                  <span className={labels ? "nav-label" : "sr-only"}>{item.label}</span>
                </Link>
              </Tooltip>
            </Reorder.Item>
          );
        })}
      </Reorder.Group>
    </nav>
  );
}
