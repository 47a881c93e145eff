import { X } from "lucide-react";
import { motion } from "motion/react";
import { IconButton } from "../../ui/Button";
import { RIGHT_PANELS } from "./panels";
import { useRightPanel } from "./RightPanelProvider";
import "./RightPanel.css";

/** The panel on the right edge; it slides out with the last content it showed. */
export function RightPanel() {
  const { activePanel, closePanel } = useRightPanel();
  const entry = activePanel === null ? null : RIGHT_PANELS[activePanel];
  const shown = entry ?? RIGHT_PANELS.profile;
  return (
    <motion.aside
      className="right-panel"
      data-testid="right-panel"
      data-open={entry !== null}
      aria-label={entry?.label ?? "Right panel"}
      aria-hidden={entry === null}
      inert={entry === null}
      initial={false}
      // Hidden once it has slid out, so its shadow does not show at the edge.
      animate={entry ? { x: 0, visibility: "visible" } : { x: "100%", transitionEnd: { visibility: "hidden" } }}
      transition={{ duration: 0.2, ease: "easeOut" }}
    >
      <header className="right-panel-header">
        <div>
          <p className="eyebrow">{shown.label}</p>
          <h2 className="right-panel-title">{shown.title}</h2>
        </div>
        <IconButton label="Close panel" icon={X} round onPress={closePanel} />
      </header>
      <div className="right-panel-body">{shown.content}</div>
    </motion.aside>
  );
}
