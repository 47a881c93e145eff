import { Logo } from "../../ui/Logo";

/** The mark at the panel's head; the name beside it while the panel shows labels. */
export function SidebarBrand({ labels }: { labels: boolean }) {
  return (
    <div className={labels ? "sidebar-brand" : "sidebar-brand compact"} data-testid="sidebar-brand">
      <Logo size={labels ? 26 : 30} />
      <span className={labels ? "sidebar-brand-name" : "sr-only"}>Morrowly</span>
    </div>
  );
}
