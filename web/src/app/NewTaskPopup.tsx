import { SquarePen, X } from "lucide-react";
import { AnimatePresence, motion } from "motion/react";
import "./NewTaskPopup.css";

interface NewTaskPopupProps {
  open: boolean;
  /** Changes at every opening, so each one starts from a fresh editor. */
  generation: number;
  onClose: () => void;
}

export function NewTaskPopup({ open, generation, onClose }: NewTaskPopupProps) {
  return (
    <AnimatePresence>
      {open && (
        <motion.div
          key={generation}
          className="popup card"
          role="dialog"
          aria-label="New task"
          data-testid="new-task-popup"
          initial={{ opacity: 0, y: 8, scale: 0.98 }}
          animate={{ opacity: 1, y: 0, scale: 1 }}
          exit={{ opacity: 0, y: 8, scale: 0.98 }}
          transition={{ duration: 0.15, ease: "easeOut" }}
        >
          <header className="popup-header">
            <SquarePen size={18} aria-hidden="true" />
            <h2>New task</h2>
            <button type="button" className="icon-button round" aria-label="Close" onClick={onClose}>
              <X size={16} aria-hidden="true" />
            </button>
          </header>
          <p className="muted">The task editor is not built yet.</p>
        </motion.div>
      )}
    </AnimatePresence>
  );
}
