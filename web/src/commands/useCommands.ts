import { useEffect, useLayoutEffect, useRef } from "react";
import { onEvent } from "../bridge/client";
import { isInHost } from "../bridge/host";
import { COMMAND_EVENTS, hostEventAction, keyAction, wheelAction, type Action } from "./actions";
import { isEditableTarget } from "./editable";

/**
 * Wires the shell's command events, the keyboard and Control+wheel to `run`,
 * which returns whether it acted (and so whether the key's default is spent).
 */
export function useCommands(run: (action: Action) => boolean): void {
  const runRef = useRef(run);
  useLayoutEffect(() => {
    runRef.current = run;
  });
  useEffect(() => {
    const inHost = isInHost();
    const unsubscribers = COMMAND_EVENTS.map((name) =>
      onEvent(name, (payload) => {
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
}
