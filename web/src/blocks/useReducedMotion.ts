import { useEffect, useState, useSyncExternalStore } from "react";
import { onEvent } from "../bridge/client";
import { readBoot } from "../bridge/host";

const QUERY = "(prefers-reduced-motion: reduce)";

function subscribeToQuery(onChange: () => void): () => void {
  const list = window.matchMedia(QUERY);
  list.addEventListener("change", onChange);
  return () => {
    list.removeEventListener("change", onChange);
  };
}

const queryAsks = () => window.matchMedia(QUERY).matches;

/**
 * Whether less motion is asked for, by the page's media query or by the desktop
 * as the core reports it; either one is enough.
 */
export function useReducedMotion(): boolean {
  const page = useSyncExternalStore(subscribeToQuery, queryAsks);
  const [desktop, setDesktop] = useState(() => readBoot()?.appearance.reducedMotion ?? false);
  useEffect(
    () =>
      onEvent("appearance-changed", ({ reducedMotion }) => {
        setDesktop(reducedMotion);
      }),
    [],
  );
  return page || desktop;
}
