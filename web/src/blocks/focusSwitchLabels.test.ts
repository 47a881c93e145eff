import { describe, expect, it } from "vitest";
import type { FocusMode } from "./dayTransitionState";
import { focusSwitchLabels } from "./focusSwitchLabels";

describe("focusSwitchLabels", () => {
  it.each<[FocusMode, string | null, { from: string; to: string }]>([
    ["all-day", "Morning", { from: "Morning", to: "All Day" }],
    ["current-block", "Morning", { from: "All Day", to: "Morning" }],
    ["all-day", null, { from: "Current Block", to: "All Day" }],
    ["current-block", null, { from: "All Day", to: "Current Block" }],
  ])("to %s with %s current", (target, current, expected) => {
    expect(focusSwitchLabels(target, current)).toEqual(expected);
  });
});
