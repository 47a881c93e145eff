import { describe, expect, it } from "vitest";
import type { TimeGridBlock } from "../timeGrid/types";
import { followerBox, type ActiveDrag } from "./useGridDrag";

const from = { left: 100, top: 200, width: 80, height: 56 };
const drag = (kind: ActiveDrag["kind"]): ActiveDrag => ({ kind, block: {} as TimeGridBlock, from });

describe("the block under the pointer", () => {
  it.each([
    ["move", 30, 40, { left: 130, top: 240, width: 80, height: 56 }],
    ["resize-end", 30, 40, { left: 100, top: 200, width: 80, height: 96 }],
    ["resize-end", 0, -100, { left: 100, top: 200, width: 80, height: 8 }],
    ["resize-start", 30, -28, { left: 100, top: 172, width: 80, height: 84 }],
    ["resize-start", 0, 100, { left: 100, top: 248, width: 80, height: 8 }],
  ] as const)("%s by (%i, %i)", (kind, dx, dy, box) => {
    expect(followerBox(drag(kind), dx, dy)).toEqual(box);
  });
});
