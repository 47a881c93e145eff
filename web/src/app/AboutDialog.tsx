import { Heading } from "react-aria-components";
import { FrameDialog } from "../ui/FrameDialog";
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
    <FrameDialog
      open={open}
      onClose={onClose}
      name="about"
      extraClass="card"
      label="About Morrowly"
      closeLabel="Close"
      testId="about-dialog"
    >
      <Logo size={72} />
      <Heading slot="title" className="about-name">
        Morrowly
      </Heading>
      <p className="about-version selectable" data-testid="about-version">
        Version {aboutVersion}
      </p>
      <p className="about-comment muted">Tidewise — segment-based day planning</p>
    </FrameDialog>
  );
}
