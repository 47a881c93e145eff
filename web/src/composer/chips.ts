import type { ChipKey } from "./types";

/** The colour family of a chip; a partial chip is always drawn as unfinished. */
export const CHIP_TONE: Record<ChipKey, string> = {
  due: "accent",
  tag: "green",
  category: "teal",
  block: "violet",
  priority: "amber",
  critical: "rose",
};
