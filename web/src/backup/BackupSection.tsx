import { Download, Upload } from "lucide-react";
import { useState } from "react";
import { call, reasonOf } from "../bridge/client";
import { Button } from "../ui/Button";
import { StatusLine } from "../ui/StatusLine";
import type { BackupAnswer } from "./methods";
import "./BackupSection.css";

interface Status {
  tone: "success" | "error";
  text: string;
}

/** Export of every store to one file, and restore from one, on the profile page. */
export function BackupSection() {
  const [busy, setBusy] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const [status, setStatus] = useState<Status | null>(null);

  const run = (method: "backup.chooseAndExport" | "backup.chooseAndRestore") => {
    setConfirming(false);
    setBusy(true);
    void call(method)
      .then(
        (answer: BackupAnswer) => {
          if (!answer.cancelled) setStatus({ tone: "success", text: answer.message });
        },
        (error: unknown) => {
          setStatus({ tone: "error", text: reasonOf(error) });
        },
      )
      .finally(() => {
        setBusy(false);
      });
  };

  return (
    <section className="backup-section" aria-labelledby="backup-heading" data-testid="backup-section">
      <h4 id="backup-heading">Backup</h4>
      <p className="muted">
        Save everything — settings, tasks, the focus timer and calendar connections — to one file, or bring a saved
        file back. Your sign-in is never written to the file.
      </p>
      <div className="action-row">
        <Button
          onPress={() => {
            run("backup.chooseAndExport");
          }}
          isDisabled={busy}
          data-testid="backup-export"
        >
          <Download size={16} aria-hidden="true" />
          Export all data
        </Button>
        {confirming ? null : (
          <Button
            variant="danger"
            onPress={() => {
              setConfirming(true);
            }}
            isDisabled={busy}
            data-testid="backup-restore"
          >
            <Upload size={16} aria-hidden="true" />
            Restore from file…
          </Button>
        )}
      </div>
      {confirming ? (
        <div className="confirm-box" role="group" aria-label="Confirm restoring from a file" data-testid="backup-confirm">
          <p>
            Replace all your data with the file&apos;s? Your current data is kept first in a dated copy beside the data
            file, and anything the file does not hold goes back to its defaults.
          </p>
          <div className="action-row">
            <Button
              variant="danger"
              onPress={() => {
                run("backup.chooseAndRestore");
              }}
              data-testid="backup-restore-confirm"
            >
              Choose file and restore
            </Button>
            <Button
              onPress={() => {
                setConfirming(false);
              }}
              data-testid="backup-restore-cancel"
            >
              Cancel
            </Button>
          </div>
        </div>
      ) : null}
      <StatusLine status={status} testId="backup-status" />
    </section>
  );
}
