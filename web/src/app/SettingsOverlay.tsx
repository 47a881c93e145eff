import type { ReactNode } from "react";
import { FrameDialog } from "../ui/FrameDialog";
import "./SettingsOverlay.css";

interface SettingsOverlayProps {
  open: boolean;
  onClose: () => void;
  /** The settings book; mounted afresh at every opening, so it starts on the overview. */
  children: ReactNode;
}

/** The settings as a dialog over a dimmed, blurred window. */
export function SettingsOverlay({ open, onClose, children }: SettingsOverlayProps) {
  return (
    <FrameDialog
      open={open}
      onClose={onClose}
      name="settings"
      label="Settings"
      closeLabel="Close settings"
      testId="settings-overlay"
    >
      <div className="settings-page">{children}</div>
    </FrameDialog>
  );
}
