import { describe, expect, it } from "vitest";
import { nextSnap, releaseSnap, type SnapPoint } from "./snap";

describe("nextSnap", () => {
  it("cycles peek, half, full and back to peek", () => {
    expect(nextSnap("peek")).toBe("half");
    expect(nextSnap("half")).toBe("full");
    expect(nextSnap("full")).toBe("peek");
  });
});

describe("releaseSnap", () => {
  // [at, downward speed, downward offset, outcome]
  const cases: [SnapPoint, number, number, SnapPoint | "close"][] = [
    // A fast downward flick closes from any height; 500 itself is not fast enough.
    ["peek", 501, 0, "close"],
    ["full", 800, -40, "close"],
    ["half", 500, 0, "half"],
    // A fast upward flick grows the sheet by one step, but not past full.
    ["peek", -521, 0, "half"],
    ["half", -900, 0, "full"],
    ["half", -520, 0, "half"],
    // At full an upward flick does nothing by itself; the distance still counts.
    ["full", -900, 80, "half"],
    // Down far enough shrinks by one step; at peek it closes only past 110.
    ["full", 0, 73, "half"],
    ["half", 0, 73, "peek"],
    ["half", 0, 72, "half"],
    ["peek", 0, 90, "peek"],
    ["peek", 0, 110, "peek"],
    ["peek", 0, 120, "close"],
    // Up far enough grows by one step.
    ["peek", 0, -57, "half"],
    ["peek", 0, -56, "peek"],
    ["full", 0, -200, "full"],
  ];

  it.each(cases)("at %s with speed %d and offset %d gives %s", (at, velocity, offset, outcome) => {
    expect(releaseSnap(at, { velocity, offset })).toBe(outcome);
  });
});
