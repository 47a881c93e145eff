import { useEffect } from "react";
import { call, onEvent, reportFailure } from "../bridge/client";
import { setTheme } from "./settings";
import type { ResolvedTheme, Theme } from "./types";

export function applyResolvedTheme(resolved: ResolvedTheme, root = document.documentElement): void {
  root.classList.toggle("dark", resolved === "dark");
}

let latestRequest = 0;

/** Asks the core what the theme means now and marks the page; a stale answer is dropped. */
async function resolveAndApply(theme: Theme): Promise<void> {
  const request = ++latestRequest;
  const resolved = await call("theme.resolveTheme", theme);
  if (request === latestRequest) applyResolvedTheme(resolved);
}

/** Re-resolves whenever the stored theme or the desktop's appearance changes. */
export function useThemeFollowing(theme: Theme): void {
  useEffect(() => {
    resolveAndApply(theme).catch(reportFailure);
  }, [theme]);

  useEffect(
    () =>
      onEvent("appearance-changed", () => {
        resolveAndApply(theme).catch(reportFailure);
      }),
    [theme],
  );
}

/** The user's choice takes effect at once, without waiting for the store's write. */
export function chooseTheme(theme: Theme): void {
  resolveAndApply(theme).catch(reportFailure);
  setTheme(theme).catch(reportFailure);
}
