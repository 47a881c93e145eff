import { X } from "lucide-react";
import type { ReactNode } from "react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import { IconButton } from "../ui/Button";
import "./SettingsOverlay.css";

interface SettingsOverlayProps {
  open: boolean;
  onClose: () => void;
  /** The page it opens on; mounted afresh at every opening. */
  children: ReactNode;
}

/** The settings as a dialog over a dimmed, blurred window. */
export function SettingsOverlay({ open, onClose, children }: SettingsOverlayProps) {
  return (
    <ModalOverlay
      isOpen={open}
      onOpenChange={(isOpen) => {
        if (!isOpen) onClose();
      }}
      isDismissable
      // Escape is the frame's: it closes every open layer at once.
      isKeyboardDismissDisabled
      className="settings-backdrop"
    >
      <Modal className="settings-modal">
        <Dialog className="settings-dialog" aria-label="Settings" data-testid="settings-overlay">
          <IconButton label="Close settings" icon={X} round className="settings-close" onPress={onClose} />
          <div className="settings-page">{children}</div>
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}
