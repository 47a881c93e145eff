import { AnimatePresence, motion, useIsPresent } from "motion/react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import { useReturnFocus } from "../useReturnFocus";
import type { ShownPopup } from "./types";
import "./PopupLayer.css";

interface PopupLayerProps {
  shown: ShownPopup | null;
  onClose: () => void;
}

function PopupFrame({ shown, onClose }: { shown: ShownPopup; onClose: () => void }) {
  // While fading out it no longer answers: a second Escape or press would close the next one.
  const isPresent = useIsPresent();
  useReturnFocus();
  const close = () => {
    if (isPresent) onClose();
  };

  return (
    <ModalOverlay
      isOpen
      onOpenChange={(isOpen) => {
        if (!isOpen) close();
      }}
      className="popup-layer"
    >
      <Modal className="popup-frame">
        <motion.div
          className="popup-fade"
          initial={{ opacity: 0 }}
          animate={{ opacity: 1 }}
          exit={{ opacity: 0 }}
          transition={{ duration: 0.2 }}
        >
          {/* Out of the tab order: Escape and the dialog's own buttons serve the keyboard. */}
          <button type="button" className="popup-backdrop" aria-label="Close" tabIndex={-1} onClick={close} />
          <Dialog
            key={shown.key}
            className="popup-dialog"
            {...(shown.label === undefined ? {} : { "aria-label": shown.label })}
          >
            {shown.content}
          </Dialog>
        </motion.div>
      </Modal>
    </ModalOverlay>
  );
}

/** The one popup: a modal dialog over a dimmed backdrop that fades in and out. */
export default function PopupLayer({ shown, onClose }: PopupLayerProps) {
  return <AnimatePresence>{shown && <PopupFrame key="popup" shown={shown} onClose={onClose} />}</AnimatePresence>;
}
