import { useEffect, useState } from "react";
import { call, onEvent, reportFailure } from "../bridge/client";

/**
 * Keeps the core's current-block clock running while the caller is shown and
 * counts the block changes it announces, so a query can read again at each.
 */
export function useCurrentBlockChanges(): number {
  const [changes, setChanges] = useState(0);
  useEffect(() => {
    let live = true;
    let watchId: number | null = null;
    const stop = onEvent("current-block-changed", () => {
      setChanges((count) => count + 1);
    });
    call("blocks.watchCurrentBlock").then(
      (answer) => {
        if (live) watchId = answer.watchId;
        else void call("blocks.unwatchCurrentBlock", answer.watchId).catch(reportFailure);
      },
      reportFailure,
    );
    return () => {
      live = false;
      stop();
      if (watchId !== null) void call("blocks.unwatchCurrentBlock", watchId).catch(reportFailure);
    };
  }, []);
  return changes;
}
