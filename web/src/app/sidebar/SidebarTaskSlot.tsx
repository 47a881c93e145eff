import { SidebarTaskPanel } from "../../home/sidebar/SidebarTaskPanel";

/**
 * Where the sidebar's short task list goes, below a divider. It is told
 * whether the panel shows labels.
 */
export function SidebarTaskSlot({ labels }: { labels: boolean }) {
  return (
    <>
      <div className="nav-divider" role="presentation" />
      <div className="sidebar-task-slot" data-testid="sidebar-task-slot" data-labels={labels}>
        <SidebarTaskPanel labels={labels} />
      </div>
    </>
  );
}
