import type { IconEntry } from "./types";

/** The picker's last fallback when neither the value nor a preset gives a colour. */
export const FALLBACK_COLOR = "#6366f1";

/**
 * The colour the swatch shows: the value as the core normalised it, else the first
 * preset, else the fallback, so the swatch never shows a half-typed colour.
 */
export function effectiveColor(normalized: string | null, presets: readonly string[]): string {
  return normalized ?? presets[0] ?? FALLBACK_COLOR;
}

/** Which preset shows the selection ring: the one equal to the normalised value. */
export function isSelectedPreset(preset: string, normalized: string | null): boolean {
  return normalized !== null && preset.toLowerCase() === normalized;
}

export type IconSelection =
  | { kind: "table"; entry: IconEntry }
  | { kind: "custom"; text: string }
  | { kind: "none" };

/** What the line under the icon search says about the value. */
export function iconSelection(value: string, table: readonly IconEntry[]): IconSelection {
  const entry = table.find((candidate) => candidate.id === value);
  if (entry) return { kind: "table", entry };
  if (value.trim() !== "") return { kind: "custom", text: value };
  return { kind: "none" };
}
