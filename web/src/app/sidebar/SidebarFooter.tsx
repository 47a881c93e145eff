import { CircleHelp, Settings, User, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { Button, Link } from "react-aria-components";
import { useLocation } from "react-router";
import { Tooltip } from "../../ui/Tooltip";

interface SidebarFooterProps {
  labels: boolean;
  onToggleProfile: () => void;
  onOpenSettings: () => void;
}

function Face({ icon: Icon, label, labels }: { icon: LucideIcon; label: string; labels: boolean }): ReactNode {
  return (
    <>
      <Icon size={16} aria-hidden="true" />
      <span className={labels ? "footer-label" : "sr-only"}>{label}</span>
    </>
  );
}

/**
 * Profile, Settings and Help. Without labels they stack and name themselves
 * in tooltips to their right, which the window's bottom edge cannot cut.
 */
export function SidebarFooter({ labels, onToggleProfile, onOpenSettings }: SidebarFooterProps) {
  const { pathname } = useLocation();
  const placement = labels ? "top" : "right";
  const helpActive = pathname.startsWith("/help");
  return (
    <div className={labels ? "left-panel-footer" : "left-panel-footer stacked"}>
      <Tooltip label="Profile" placement={placement} isDisabled={labels}>
        <Button className="footer-button" data-testid="sidebar-profile" onPress={onToggleProfile}>
          <Face icon={User} label="Profile" labels={labels} />
        </Button>
      </Tooltip>
      <Tooltip label="Settings" placement={placement} isDisabled={labels}>
        <Button className="footer-button" data-testid="sidebar-settings" onPress={onOpenSettings}>
          <Face icon={Settings} label="Settings" labels={labels} />
        </Button>
      </Tooltip>
      <Tooltip label="Help" placement={placement} isDisabled={labels}>
        <Link
          href="/help"
          data-testid="sidebar-help"
          className={helpActive ? "footer-button active" : "footer-button"}
          aria-current={helpActive ? "page" : false}
        >
          <Face icon={CircleHelp} label="Help" labels={labels} />
        </Link>
      </Tooltip>
    </div>
  );
}
