import { ChevronDown, ChevronUp } from "lucide-react";
import {
  animate,
  AnimatePresence,
  motion,
  useDragControls,
  useIsPresent,
  useMotionValue,
  useReducedMotion,
  type PanInfo,
} from "motion/react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { Dialog, Heading, Modal, ModalOverlay } from "react-aria-components";
import { Button, IconButton } from "../Button";
import { useReturnFocus } from "../useReturnFocus";
import { focusFirst } from "./focusFirst";
import { nextSnap, releaseSnap, type SnapPoint } from "./snap";
import "./BottomSheet.css";

export interface BottomSheetProps {
  /** Owned by the caller, who hears through `onClose` when the sheet wants to close. */
  open: boolean;
  onClose: () => void;
  title?: string;
  titleIcon?: ReactNode;
  /** The height every opening starts at. */
  defaultSnap?: SnapPoint;
  children?: ReactNode;
}

const SPRING = { type: "spring", stiffness: 380, damping: 34 } as const;
const DRAG_RANGE = 220;

type PanelProps = Omit<BottomSheetProps, "open" | "defaultSnap"> & { defaultSnap: SnapPoint };

function SheetPanel({ onClose, title, titleIcon, defaultSnap, children }: PanelProps) {
  const [snap, setSnap] = useState(defaultSnap);
  const reduceMotion = useReducedMotion() ?? false;
  const dragY = useMotionValue(0);
  const dragControls = useDragControls();
  const dialog = useRef<HTMLElement>(null);
  useReturnFocus();
  // While sliding out it no longer answers, so one close is told once.
  const isPresent = useIsPresent();
  const close = () => {
    if (isPresent) onClose();
  };

  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      if (dialog.current) focusFirst(dialog.current);
    });
    return () => {
      cancelAnimationFrame(frame);
    };
  }, []);

  const onDragEnd = (_: unknown, info: PanInfo) => {
    const outcome = releaseSnap(snap, { velocity: info.velocity.y, offset: info.offset.y });
    if (outcome === "close") {
      close();
      return;
    }
    setSnap(outcome);
    if (reduceMotion) dragY.set(0);
    else void animate(dragY, 0, SPRING);
  };

  const slide = reduceMotion
    ? { initial: { opacity: 0 }, animate: { opacity: 1 }, exit: { opacity: 0 }, transition: { duration: 0.2 } }
    : { initial: { y: "110dvh" }, animate: { y: 0 }, exit: { y: "110dvh" }, transition: SPRING };
  const atFull = snap === "full";

  return (
    <ModalOverlay
      isOpen
      isDismissable
      onOpenChange={(isOpen) => {
        if (!isOpen) close();
      }}
      className="sheet-layer"
    >
      <motion.div
        className="sheet-backdrop"
        initial={{ opacity: 0 }}
        animate={{ opacity: 1 }}
        exit={{ opacity: 0 }}
        transition={{ duration: 0.2 }}
      />
      <Modal className="sheet-frame">
        <motion.div className="sheet-slide" {...slide}>
          <motion.div
            className="sheet"
            data-snap={snap}
            style={{ y: dragY }}
            drag="y"
            dragControls={dragControls}
            dragListener={false}
            dragConstraints={{ top: -DRAG_RANGE, bottom: DRAG_RANGE }}
            dragElastic={{ top: 0.12, bottom: 0.22 }}
            dragMomentum={false}
            onDragEnd={onDragEnd}
          >
            <Dialog ref={dialog} className="sheet-dialog">
              <div
                className="sheet-handle"
                data-testid="sheet-handle"
                onPointerDown={(event) => {
                  dragControls.start(event);
                }}
              >
                <span className="sheet-handle-bar" />
              </div>
              <header className="sheet-header">
                <Heading slot="title" className="sheet-title">
                  {titleIcon}
                  <span>{title ?? "Bottom sheet"}</span>
                </Heading>
                <IconButton
                  round
                  label={atFull ? "Use shorter snap" : "Use taller snap"}
                  icon={atFull ? ChevronDown : ChevronUp}
                  onPress={() => {
                    setSnap(nextSnap);
                  }}
                />
                <Button variant="primary" onPress={close}>
                  Done
                </Button>
              </header>
              <div className="sheet-body">{children}</div>
            </Dialog>
          </motion.div>
        </motion.div>
      </Modal>
    </ModalOverlay>
  );
}

/**
 * A panel that slides up from the bottom edge, at one of three heights the
 * person can step through or drag between. Focus stays inside while it is open.
 */
export function BottomSheet({ open, defaultSnap = "peek", ...panel }: BottomSheetProps) {
  return <AnimatePresence>{open && <SheetPanel key="sheet" defaultSnap={defaultSnap} {...panel} />}</AnimatePresence>;
}
