import { X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { call } from "../../bridge/client";
import { IconButton } from "../../ui/Button";
import { carriesFiles, isCalendarFile } from "./droppedCalendar";
import { StatusLine } from "../../ui/StatusLine";
import { ImportProgress } from "./ImportProgress";
import { useIcsImport } from "./useIcsImport";
import "./IcsDropTarget.css";

const SHOWN_AFTER_MS = 6000;

/**
 * The whole window takes calendar files dropped from the desktop: the import runs while a
 * small note in the corner shows its progress and then its status. No dropped file ever
 * replaces the page.
 */
export function IcsDropTarget() {
  const { importing, progress, status, setStatus, run } = useIcsImport();
  const [shown, setShown] = useState(false);
  const hideTimer = useRef<number | undefined>(undefined);

  useEffect(() => {
    const over = (event: DragEvent) => {
      if (!carriesFiles(event.dataTransfer)) return;
      event.preventDefault();
      if (event.dataTransfer) event.dataTransfer.dropEffect = "copy";
    };
    const drop = (event: DragEvent) => {
      if (!carriesFiles(event.dataTransfer)) return;
      event.preventDefault();
      const file = Array.from(event.dataTransfer?.files ?? []).find(isCalendarFile);
      if (!file) return;
      window.clearTimeout(hideTimer.current);
      setStatus(null);
      setShown(true);
      run(() => file.text().then((text) => call("ics.importText", text)));
    };
    window.addEventListener("dragover", over);
    window.addEventListener("drop", drop);
    return () => {
      window.removeEventListener("dragover", over);
      window.removeEventListener("drop", drop);
      window.clearTimeout(hideTimer.current);
    };
  }, [run, setStatus]);

  useEffect(() => {
    if (importing || !status) return;
    hideTimer.current = window.setTimeout(() => {
      setShown(false);
    }, SHOWN_AFTER_MS);
    return () => {
      window.clearTimeout(hideTimer.current);
    };
  }, [importing, status]);

  if (!shown) return null;
  // In the top layer, so that an open dialog (the settings) neither covers nor disables it.
  return createPortal(
    <div className="ics-drop-toast" data-react-aria-top-layer="true" data-testid="ics-drop-toast">
      <div className="ics-drop-toast-head">
        <strong>{importing ? "Importing calendar file…" : "Calendar file import"}</strong>
        <IconButton
          label="Dismiss"
          icon={X}
          onPress={() => {
            setShown(false);
          }}
        />
      </div>
      {importing ? <ImportProgress share={progress} testId="ics-drop-progress" /> : null}
      <StatusLine status={status} testId="ics-drop-status" />
    </div>,
    document.body,
  );
}
