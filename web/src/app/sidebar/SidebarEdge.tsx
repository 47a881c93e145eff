import { PanelLeftOpen } from "lucide-react";
import { motion } from "motion/react";
import { Button } from "react-aria-components";
import { useSwipeToOpen } from "./useSwipe";

/** The closed panel: a thin zone at the window's left edge with a tab to open it. */
export function SidebarEdge({ onOpen }: { onOpen: () => void }) {
  const onPointerDown = useSwipeToOpen(onOpen);
  return (
    <motion.div
      className="left-panel-edge"
      onPointerDown={onPointerDown}
      initial={{ x: -28 }}
      animate={{ x: 0 }}
      exit={{ x: -28 }}
      transition={{ duration: 0.2, ease: "easeOut" }}
    >
      <Button className="edge-tab" aria-label="Open sidebar" onPress={onOpen}>
        <PanelLeftOpen size={14} aria-hidden="true" />
      </Button>
      <span className="sr-only">Swipe right from the left edge to open sidebar</span>
    </motion.div>
  );
}
