import { useCallback, useEffect, useState } from "react";
import { onEvent, reasonOf } from "../../bridge/client";
import type { IcsStatus } from "./methods";

export interface IcsImportRun {
  importing: boolean;
  /** Share of the file read, 0 to 1, once the core has reported any. */
  progress: number | null;
  status: IcsStatus | null;
  setStatus: (status: IcsStatus | null) => void;
  /** Runs one import; a cancelled choice leaves the status as it was. */
  run: (start: () => Promise<IcsStatus | { cancelled: true }>) => void;
}

/** One import at a time from this place, its progress heard from the core while it runs. */
export function useIcsImport(): IcsImportRun {
  const [importing, setImporting] = useState(false);
  const [progress, setProgress] = useState<number | null>(null);
  const [status, setStatus] = useState<IcsStatus | null>(null);

  useEffect(() => {
    if (!importing) return;
    return onEvent("ics-import-progress", ({ read, total }) => {
      setProgress(total > 0 ? Math.min(1, read / total) : 1);
    });
  }, [importing]);

  const run = useCallback((start: () => Promise<IcsStatus | { cancelled: true }>) => {
    setImporting(true);
    setProgress(null);
    start()
      .then(
        (answer) => {
          if (!("cancelled" in answer)) setStatus(answer);
        },
        (error: unknown) => {
          setStatus({ tone: "error", text: reasonOf(error) });
        },
      )
      .finally(() => {
        setImporting(false);
        setProgress(null);
      });
  }, []);

  return { importing, progress, status, setStatus, run };
}
