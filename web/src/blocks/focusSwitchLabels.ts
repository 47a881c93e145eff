import type { FocusMode, TransitionLabels } from "./dayTransitionState";

/** The labels of a switch to `target`: the whole day on one side, the block of now on the other. */
export function focusSwitchLabels(target: FocusMode, currentBlock: string | null): TransitionLabels {
  const block = currentBlock ?? "Current Block";
  return target === "all-day" ? { from: block, to: "All Day" } : { from: "All Day", to: block };
}
