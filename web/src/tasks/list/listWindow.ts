import type { ListWindow } from "./types";

/** Items are asked for in whole chunks, so scrolling within one asks nothing new. */
export const CHUNK = 40;

/**
 * The window of items to ask the core for so that `start`…`end` (the rows drawn, inclusive)
 * are covered: from the chunk holding `start` to the end of the chunk holding `end`.
 */
export function windowFor(start: number, end: number): ListWindow {
  const first = Math.floor(Math.max(0, start) / CHUNK) * CHUNK;
  const last = (Math.floor(Math.max(start, end) / CHUNK) + 1) * CHUNK;
  return { first, count: last - first };
}

export const sameWindow = (a: ListWindow, b: ListWindow) => a.first === b.first && a.count === b.count;
