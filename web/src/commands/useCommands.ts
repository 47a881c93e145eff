import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { onEvent } from "../bridge/client";
import { isInHost } from "../bridge/host";
import { COMMAND_EVENTS, hostEventAction, keyAction, wheelAction, type Action } from "./actions";
import { isEditableTarget } from "./editable";

export interface ReceivedEvent {
  name: string;
  payload: unknown;
  /** Counts every event, so the same event twice is still seen as news. */
  seq: number;
}

/**
 * Wires the shell's command events, the keyboard and Control+wheel to `run`,
 * which returns whether it acted (and so whether the key's default is spent).
 * Gives back the last command event received.
 */
export function useCommands(run: (action: Action) => boolean): ReceivedEvent | null {
  const runRef = useRef(run);
  useLayoutEffect(() => {
    runRef.current = run;
  });
  const [last, setLast] = useState<ReceivedEvent | null>(null);

  useEffect(() => {
    const inHost = isInHost();
    const unsubscribers = COMMAND_EVENTS.map((name) =>
      onEvent(name, (payload) => {
        setLast((previous) => ({ name, payload, seq: (previous?.seq ?? 0) + 1 }));
        const action = hostEventAction(name, payload);
        if (action) runRef.current(action);
      }),
    );

    const onKey = (event: KeyboardEvent) => {
      const action = keyAction(event, { inHost, editable: isEditableTarget(event.target) });
      if (action && runRef.current(action)) event.preventDefault();
    };
    const onWheel = (event: WheelEvent) => {
      const action = wheelAction(event, isEditableTarget(event.target));
      if (!action) return;
      event.preventDefault();
      runRef.current(action);
    };

    window.addEventListener("keydown", onKey);
    window.addEventListener("wheel", onWheel, { passive: false });
    return () => {
      for (const unsubscribe of unsubscribers) unsubscribe();
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("wheel", onWheel);
    };
  }, []);

  return last;
}
