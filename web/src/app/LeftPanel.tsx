import { CircleHelp, PanelLeftOpen, Settings, User } from "lucide-react";
import { AnimatePresence, motion } from "motion/react";
import { NavLink } from "react-router";
import { MORE_NAV, PRIMARY_NAV, type NavItem } from "./screens";

export const LEFT_PANEL_WIDTH = 220;

interface LeftPanelProps {
  open: boolean;
  onOpen: () => void;
  onToggleProfile: () => void;
  onOpenSettings: () => void;
}

function NavEntry({ item }: { item: NavItem }) {
  const Icon = item.icon;
  return (
    <li>
      <NavLink
        to={item.path}
        end={item.path === "/"}
        className="nav-item"
        data-testid={`nav-${item.id}`}
      >
        <Icon size={18} aria-hidden="true" />
        <span>{item.label}</span>
      </NavLink>
    </li>
  );
}

export function LeftPanel({ open, onOpen, onToggleProfile, onOpenSettings }: LeftPanelProps) {
  return (
    <aside className="left-panel" data-testid="left-panel" data-open={open} aria-label="Sidebar">
      <AnimatePresence initial={false}>
        {open ? (
          <motion.div
            key="panel"
            className="left-panel-body"
            style={{ width: LEFT_PANEL_WIDTH }}
            initial={{ x: -24, opacity: 0 }}
            animate={{ x: 0, opacity: 1 }}
            exit={{ x: -24, opacity: 0 }}
            transition={{ duration: 0.16, ease: "easeOut" }}
          >
            <div className="brand">Morrowly</div>
            <nav aria-label="Primary">
              <ul className="nav-list">
                {PRIMARY_NAV.map((item) => (
                  <NavEntry key={item.id} item={item} />
                ))}
              </ul>
              <div className="nav-divider" role="presentation" />
              <p className="nav-heading">More</p>
              <ul className="nav-list">
                {MORE_NAV.map((item) => (
                  <NavEntry key={item.id} item={item} />
                ))}
              </ul>
            </nav>
            <div className="left-panel-footer">
              <button type="button" className="footer-button" onClick={onToggleProfile} title="Profile">
                <User size={16} aria-hidden="true" />
                <span>Profile</span>
              </button>
              <button type="button" className="footer-button" onClick={onOpenSettings} title="Settings">
                <Settings size={16} aria-hidden="true" />
                <span>Settings</span>
              </button>
              <NavLink to="/help" className="footer-button" data-testid="nav-help" title="Help">
                <CircleHelp size={16} aria-hidden="true" />
                <span>Help</span>
              </NavLink>
            </div>
          </motion.div>
        ) : (
          <motion.div
            key="edge"
            className="left-panel-edge"
            initial={{ x: -28 }}
            animate={{ x: 0 }}
            exit={{ x: -28 }}
            transition={{ duration: 0.2, ease: "easeOut" }}
          >
            <button type="button" className="edge-tab" aria-label="Open sidebar" onClick={onOpen}>
              <PanelLeftOpen size={14} aria-hidden="true" />
            </button>
            <span className="sr-only">Swipe right from the left edge to open sidebar</span>
          </motion.div>
        )}
      </AnimatePresence>
    </aside>
  );
}
