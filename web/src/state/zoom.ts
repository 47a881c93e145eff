import { useEffect, useState } from "react";
import { reportFailure } from "../bridge/client";
import { normalizeZoomLevel, setZoomLevel } from "./settings";
import type { SettingsState } from "./types";

const ZOOM_STEP = 0.1;

/**
 * Zooms the whole document. The host refuses to zoom the web view itself, so
 * the root element's own zoom does the work; `--app-zoom` lets styles and
 * measurements know the factor.
 */
export function applyZoom(level: number, root = document.documentElement): void {
  const text = (Number.isFinite(level) && level > 0 ? level : 1).toFixed(2);
  root.style.setProperty("--app-zoom", text);
  if (text === "1.00") {
    root.style.removeProperty("zoom");
    root.removeAttribute("data-app-zoom-active");
  } else {
    root.style.setProperty("zoom", text);
    root.setAttribute("data-app-zoom-active", "");
  }
}

export interface ZoomHandler {
  level(): number;
  stepIn(): Promise<void>;
  stepOut(): Promise<void>;
  reset(): Promise<void>;
  /** Takes the level the core holds now, rounded onto the zoom grid. */
  settle(): Promise<void>;
}

interface ZoomDeps {
  store(level: number): Promise<SettingsState>;
  settle(): Promise<SettingsState>;
  apply(level: number): void;
}

/**
 * Keeps its own zoom level and steps from it, never from the store. Requests
 * run one after another so that quick repeated steps each start from the
 * level the core settled on for the previous one.
 */
export function createZoomHandler(initial: number, deps: ZoomDeps): ZoomHandler {
  let level = initial;
  let queue = Promise.resolve();

  const enqueue = (request: (current: number) => Promise<SettingsState>): Promise<void> => {
    queue = queue
      .then(async () => {
        const state = await request(level);
        level = state.zoomLevel;
        deps.apply(level);
      })
      .catch(reportFailure);
    return queue;
  };

  return {
    level: () => level,
    stepIn: () => enqueue((current) => deps.store(current + ZOOM_STEP)),
    stepOut: () => enqueue((current) => deps.store(current - ZOOM_STEP)),
    reset: () => enqueue(() => deps.store(1)),
    settle: () => enqueue(() => deps.settle()),
  };
}

/**
 * The root's zoom: applies the stored level at once for the first paint, then
 * has the core round what it holds onto the zoom grid, and follows later
 * changes of the store (another window, the command line).
 */
export function useZoom(storedLevel: number): { handler: ZoomHandler; level: number } {
  const [level, setLevel] = useState(storedLevel);
  const [handler] = useState(() =>
    createZoomHandler(storedLevel, {
      store: setZoomLevel,
      settle: normalizeZoomLevel,
      apply: (next) => {
        applyZoom(next);
        setLevel(next);
      },
    }),
  );

  useEffect(() => {
    applyZoom(handler.level());
    void handler.settle();
  }, [handler]);

  useEffect(() => {
    applyZoom(storedLevel);
  }, [storedLevel]);

  return { handler, level };
}
