import { AnimatePresence, motion } from "motion/react";
import { ResizeStrip } from "./ResizeStrip";
import { SidebarBrand } from "./SidebarBrand";
import { SidebarEdge } from "./SidebarEdge";
import { SidebarFooter } from "./SidebarFooter";
import { SidebarModeSwitch } from "./SidebarModeSwitch";
import { SidebarNav } from "./SidebarNav";
import { SidebarTaskSlot } from "./SidebarTaskSlot";
import type { Sidebar } from "./useSidebar";
import { useSwipeToClose } from "./useSwipe";
import "./LeftPanel.css";

interface LeftPanelProps {
  sidebar: Sidebar;
  onToggleProfile: () => void;
  onOpenSettings: () => void;
}

export function LeftPanel({ sidebar, onToggleProfile, onOpenSettings }: LeftPanelProps) {
  const { layout, open, labels } = sidebar;
  const close = () => {
    sidebar.setOpen(false);
  };
  const onPointerDown = useSwipeToClose(close);

  return (
    <aside
      className="left-panel"
      data-testid="left-panel"
      data-sidebar-layout={layout}
      data-open={open}
      data-labels={labels}
      aria-label="Sidebar"
    >
      <AnimatePresence>
        {layout === "overlay" && open && (
          <motion.div
            key="scrim"
            className="left-panel-scrim"
            data-testid="sidebar-scrim"
            onPointerDown={close}
            initial={{ opacity: 0 }}
            animate={{ opacity: 1 }}
            exit={{ opacity: 0 }}
            transition={{ duration: 0.16 }}
          />
        )}
      </AnimatePresence>
      <AnimatePresence initial={false}>
        {open ? (
          <motion.div
            key="panel"
            className="left-panel-body"
            style={{ width: sidebar.width }}
            onPointerDown={onPointerDown}
            initial={{ x: -24, opacity: 0 }}
            animate={{ x: 0, opacity: 1 }}
            exit={{ x: -24, opacity: 0 }}
            transition={{ duration: 0.16, ease: "easeOut" }}
          >
            <SidebarBrand labels={labels} />
            <SidebarModeSwitch mode={sidebar.mode} labels={labels} onChange={sidebar.setMode} />
            <div className="left-panel-scroll">
              <SidebarNav items={sidebar.items} labels={labels} onReorder={sidebar.setOrder} />
              {sidebar.mode === "tasks" && layout !== "rail" ? (
                <SidebarTaskSlot labels={labels} />
              ) : (
                <div className="left-panel-spacer" />
              )}
            </div>
            <SidebarFooter labels={labels} onToggleProfile={onToggleProfile} onOpenSettings={onOpenSettings} />
            {layout === "expanded" && (
              <ResizeStrip width={sidebar.width} onLive={sidebar.setLiveWidth} onCommit={sidebar.setWidth} />
            )}
          </motion.div>
        ) : (
          <SidebarEdge
            key="edge"
            onOpen={() => {
              sidebar.setOpen(true);
            }}
          />
        )}
      </AnimatePresence>
    </aside>
  );
}
