import { describe, expect, it } from "vitest";
import { dragWidth, layoutFromWidth, shownWidth, showsLabels, snapWidth, stepSnap, type SidebarLayout } from "./layout";

describe("layoutFromWidth", () => {
  it("walks a window narrowing and widening again, leaving each narrow mode 24 px late", () => {
    const widths = [700, 679, 690, 703, 704, 880, 923, 924, 899, 900, 1200, 899, 650];
    const seen: SidebarLayout[] = [];
    let layout: SidebarLayout = "expanded";
    for (const width of widths) {
      layout = layoutFromWidth(width, layout);
      seen.push(layout);
    }
    expect(seen).toEqual([
      "rail", "overlay", "overlay", "overlay", "rail", "rail", "rail",
      "expanded", "rail", "rail", "expanded", "rail", "overlay",
    ]);
  });

  it.each([0, -5, Number.NaN])("keeps the previous mode for a width of %s", (width) => {
    expect(layoutFromWidth(width, "rail")).toBe("rail");
  });
});

describe("snapWidth", () => {
  it.each([
    [300, 320],
    [230, 220],
    [280, 240],
    [281, 320],
    [420, 320],
    [421, 520],
    [9000, 520],
    [1, 220],
    [0, 220],
    [Number.NaN, 220],
  ])("%s → %s", (width, snapped) => {
    expect(snapWidth(width)).toBe(snapped);
  });

  it.each<[number, -1 | 1, number]>([
    [220, 1, 240],
    [240, -1, 220],
    [220, -1, 220],
    [520, 1, 520],
    [380, -1, 320],
    [300, 1, 320],
  ])("steps from %s by %s to %s", (width, direction, next) => {
    expect(stepSnap(width, direction)).toBe(next);
  });
});

describe("dragWidth", () => {
  it.each([
    [100, 204],
    [308, 300],
    [900, 536],
  ])("pointer at %s gives %s", (x, width) => {
    expect(dragWidth(x)).toBe(width);
  });
});

describe("shownWidth", () => {
  it.each<[string, SidebarLayout, number, number | null, number, number]>([
    ["rail whatever is stored", "rail", 520, null, 800, 68],
    ["expanded, limited to 38 % of the viewport", "expanded", 520, null, 1000, 380],
    ["expanded, the live drag width wins", "expanded", 220, 300, 1400, 300],
    ["expanded, never below the rail", "expanded", 220, null, 100, 68],
    ["overlay, limited to the viewport less 56", "overlay", 520, null, 500, 444],
    ["overlay ignores a drag", "overlay", 220, 400, 600, 220],
    ["no limit without a viewport width", "expanded", 520, null, 0, 520],
  ])("%s", (_name, layout, stored, live, viewport, shown) => {
    expect(shownWidth({ layout, stored, live, viewport })).toBe(shown);
  });
});

describe("showsLabels", () => {
  it.each<[SidebarLayout, boolean, number, boolean]>([
    ["expanded", true, 220, true],
    ["expanded", true, 179, false],
    ["expanded", false, 220, false],
    ["overlay", true, 180, true],
    ["rail", true, 220, false],
  ])("%s, open %s, %s px → %s", (layout, open, width, shown) => {
    expect(showsLabels(layout, open, width)).toBe(shown);
  });
});
