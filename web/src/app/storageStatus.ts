import { useEffect, useState } from "react";
import { call, onEvent, reportFailure } from "../bridge/client";
import type { StorageStatus } from "./types";

/**
 * Whether changes reach storage, asked once and then followed through the
 * `storage-status` event, which carries the whole status. Null until known.
 */
export function useStorageStatus(): StorageStatus | null {
  const [status, setStatus] = useState<StorageStatus | null>(null);
  useEffect(() => {
    let live = true;
    let heard = false;
    const stop = onEvent("storage-status", (next) => {
      heard = true;
      setStatus(next);
    });
    call("app.storageStatus").then(
      (answer) => {
        // An event heard while the call was under way may be newer than its answer.
        if (live && !heard) setStatus(answer);
      },
      reportFailure,
    );
    return () => {
      live = false;
      stop();
    };
  }, []);
  return status;
}

export interface ShownNotice {
  key: string;
  text: string;
}

/**
 * The notices not yet dismissed. The list only grows, so a notice is known by
 * its place and text: the same text added again is a new notice.
 */
export function shownNotices(notices: readonly string[], dismissed: ReadonlySet<string>): ShownNotice[] {
  return notices
    .map((text, index) => ({ key: `${index}:${text}`, text }))
    .filter(({ key }) => !dismissed.has(key));
}
