import { useEffect } from "react";
import { call, reportFailure } from "../bridge/client";
import { subscribe } from "../bridge/host";
import type { ResolvedTheme, Theme } from "../bridge/types";
import { getSettings, setTheme } from "./settings";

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
      subscribe("appearance-changed", () => {
        resolveAndApply(getSettings().theme).catch(reportFailure);
      }),
    [],
  );
}

/** The user's choice takes effect at once, without waiting for the store's write. */
export function chooseTheme(theme: Theme): void {
  resolveAndApply(theme).catch(reportFailure);
  setTheme(theme).catch(reportFailure);
}
