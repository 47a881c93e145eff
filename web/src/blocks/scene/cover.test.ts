import { describe, expect, it } from "vitest";
import { coverLayout } from "./cover";

describe("coverLayout", () => {
  const artboard = { width: 1600, height: 1000 };

  it.each([
    ["a wider view crops top and bottom", { width: 2000, height: 1000 }, { scale: 1.25, x: 0, y: -125 }],
    ["a taller view crops the sides", { width: 800, height: 800 }, { scale: 0.8, x: -240, y: 0 }],
    ["the artboard's own shape fits exactly", { width: 800, height: 500 }, { scale: 0.5, x: 0, y: 0 }],
    ["a view with no size draws nothing", { width: 0, height: 0 }, { scale: 0, x: 0, y: 0 }],
  ])("%s", (_case, view, expected) => {
    expect(coverLayout(view, artboard)).toEqual(expected);
  });
});
