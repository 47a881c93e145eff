import { X } from "lucide-react";
import { motion } from "motion/react";

interface RightPanelProps {
  open: boolean;
  onClose: () => void;
}

export function RightPanel({ open, onClose }: RightPanelProps) {
  return (
    <motion.aside
      className="right-panel"
      data-testid="right-panel"
      data-open={open}
      aria-label={open ? "Profile" : "Right panel"}
      aria-hidden={!open}
      inert={!open}
      initial={false}
      // Hidden once it has slid out, so its shadow does not show at the edge.
      animate={open ? { x: 0, visibility: "visible" } : { x: "100%", transitionEnd: { visibility: "hidden" } }}
      transition={{ duration: 0.2, ease: "easeOut" }}
    >
      <header className="right-panel-header">
        <div>
          <p className="eyebrow">Profile</p>
          <h2 className="right-panel-title">
            Your <em>self</em>.
          </h2>
        </div>
        <button type="button" className="icon-button round" aria-label="Close panel" onClick={onClose}>
          <X size={16} aria-hidden="true" />
        </button>
      </header>
      <div className="card right-panel-placeholder">
        <p>The profile panel is not built yet.</p>
      </div>
    </motion.aside>
  );
}
