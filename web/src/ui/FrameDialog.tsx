import { X } from "lucide-react";
import type { ReactNode } from "react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import { IconButton } from "./Button";

interface FrameDialogProps {
  open: boolean;
  onClose: () => void;
  /** Prefix of its classes: `<name>-backdrop`, `-modal`, `-dialog` and `-close`. */
  name: string;
  label: string;
  closeLabel: string;
  testId: string;
  /** Classes the dialog takes besides `<name>-dialog`. */
  extraClass?: string;
  children: ReactNode;
}

/** A dialog of the frame over a dimmed window, closed by its button or a press outside. */
export function FrameDialog({ open, onClose, name, label, closeLabel, testId, extraClass, children }: FrameDialogProps) {
  return (
    <ModalOverlay
      isOpen={open}
      onOpenChange={(isOpen) => {
        if (!isOpen) onClose();
      }}
      isDismissable
      // Escape is the frame's: it closes every open layer at once.
      isKeyboardDismissDisabled
      className={`${name}-backdrop`}
    >
      <Modal className={`${name}-modal`}>
        <Dialog className={extraClass ? `${name}-dialog ${extraClass}` : `${name}-dialog`} aria-label={label} data-testid={testId}>
          <IconButton label={closeLabel} icon={X} round className={`${name}-close`} onPress={onClose} />
          {children}
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}
