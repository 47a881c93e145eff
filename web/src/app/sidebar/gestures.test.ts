import { describe, expect, it } from "vitest";
import { edgeOpensOnMove, edgeOpensOnRelease, swipeCloses } from "./gestures";

describe("left panel swipes", () => {
  it.each([
    [300, 245, false],
    [300, 244, true],
    [300, 400, false],
  ])("a swipe on the open panel from %s to %s closes it: %s", (start, x, closes) => {
    expect(swipeCloses(start, x)).toBe(closes);
  });

  it.each([
    [10, 57, false, false],
    [10, 58, true, true],
    [10, 17, false, true],
    [10, 3, false, true],
    [10, 18, false, false],
    [10, 2, false, false],
  ])("from the edge zone at %s to %s: opens while moving %s, at the release %s", (start, x, onMove, onRelease) => {
    expect(edgeOpensOnMove(start, x)).toBe(onMove);
    expect(edgeOpensOnRelease(start, x)).toBe(onRelease);
  });
});
