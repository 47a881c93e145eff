/**
 * Where the sidebar's short task list goes, below a divider. It is told
 * whether the panel shows labels; until that list exists the slot stays empty.
 */
export function SidebarTaskSlot({ labels }: { labels: boolean }) {
  return (
    <>
      <div className="nav-divider" role="presentation" />
      <div className="sidebar-task-slot" data-testid="sidebar-task-slot" data-labels={labels} />
    </>
  );
}
