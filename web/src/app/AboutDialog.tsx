import { X } from "lucide-react";
import { Dialog, Heading, Modal, ModalOverlay } from "react-aria-components";
import { IconButton } from "../ui/Button";
import { Logo } from "../ui/Logo";
import "./AboutDialog.css";

interface AboutDialogProps {
  open: boolean;
  onClose: () => void;
}

// The release name people see; the package version (`app.getVersion`) counts builds.
const aboutVersion = "0.1.0 Beta";

/** What the application menu's About item shows: the mark, the name and the version. */
export function AboutDialog({ open, onClose }: AboutDialogProps) {
  return (
    <ModalOverlay
      isOpen={open}
      onOpenChange={(isOpen) => {
        if (!isOpen) onClose();
      }}
      isDismissable
      // Escape is the frame's: it closes every open layer at once.
      isKeyboardDismissDisabled
      className="about-backdrop"
    >
      <Modal className="about-modal">
        <Dialog className="about-dialog card" aria-label="About Morrowly" data-testid="about-dialog">
          <IconButton label="Close" icon={X} round className="about-close" onPress={onClose} />
          <Logo size={72} />
          <Heading slot="title" className="about-name">
            Morrowly
          </Heading>
          <p className="about-version selectable" data-testid="about-version">
            Version {aboutVersion}
          </p>
          <p className="about-comment muted">Tidewise — segment-based day planning</p>
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}
