import { useEffect, useState } from "react";
import { call, reportFailure } from "../bridge/client";
import { isInHost } from "../bridge/host";

/**
 * Whether this page is the window labelled "sign-in", asked once at start. Until the
 * host answers it counts as an ordinary window, so the main window's first paint does
 * not wait for the bridge; outside the host there is no such window.
 */
export function useSignInWindow(): boolean {
  const [signInWindow, setSignInWindow] = useState(false);
  useEffect(() => {
    if (!isInHost()) return;
    let live = true;
    call("window.getLabel").then((label) => {
      if (live) setSignInWindow(label === "sign-in");
    }, reportFailure);
    return () => {
      live = false;
    };
  }, []);
  return signInWindow;
}
