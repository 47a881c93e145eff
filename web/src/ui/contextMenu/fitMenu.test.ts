import { describe, expect, it } from "vitest";
import { fitMenu } from "./fitMenu";

describe("fitMenu", () => {
  const viewport = { width: 800, height: 600 };
  const menu = { width: 176, height: 120 };

  // [case, anchor, expected]
  const cases: [string, { x: number; y: number }, { x: number; y: number }][] = [
    ["fits as opened", { x: 100, y: 100 }, { x: 100, y: 100 }],
    ["exactly touching the right margin", { x: 616, y: 100 }, { x: 616, y: 100 }],
    ["pulled left from the right edge", { x: 700, y: 100 }, { x: 616, y: 100 }],
    ["pulled up from the bottom edge", { x: 100, y: 590 }, { x: 100, y: 472 }],
    ["pulled into the bottom right corner", { x: 799, y: 599 }, { x: 616, y: 472 }],
    ["kept off the top left corner", { x: 2, y: 3 }, { x: 8, y: 8 }],
  ];

  it.each(cases)("%s", (_, anchor, expected) => {
    expect(fitMenu(anchor, menu, viewport)).toEqual(expected);
  });

  it("keeps the top left margin when the menu is larger than the window", () => {
    expect(fitMenu({ x: 50, y: 50 }, { width: 900, height: 700 }, viewport)).toEqual({ x: 8, y: 8 });
  });
});
