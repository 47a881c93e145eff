import { describe, expect, it } from "vitest";
import { initialListState, pressRail } from "./listState";
import { windowFor } from "./listWindow";
import type { ListState, RailButtonId } from "./types";

describe("the window asked of the core", () => {
  // [case, first and last drawn index, window]
  const cases: [string, [number, number], { first: number; count: number }][] = [
    ["the top of the list", [0, 20], { first: 0, count: 40 }],
    ["rows within one chunk ask for that chunk", [41, 70], { first: 40, count: 40 }],
    ["rows across a chunk's end ask for both chunks", [70, 95], { first: 40, count: 80 }],
    ["a range reported backwards still covers its start", [50, 10], { first: 40, count: 40 }],
  ];
  it.each(cases)("%s", (_, [start, end], expected) => {
    expect(windowFor(start, end)).toEqual(expected);
  });
});

describe("a press on the rail", () => {
  const start = initialListState();
  // [case, state before, button, changed members]
  const cases: [string, ListState, RailButtonId, Partial<ListState>][] = [
    ["chooses a view mode", start, "category", { viewMode: "category" }],
    ["chooses a status view", start, "history", { statusFilter: "history" }],
    ["on the active status view shows all tasks again", { ...start, statusFilter: "completed" }, "completed", { statusFilter: "all" }],
    ["moves from one status view to another", { ...start, statusFilter: "completed" }, "unfinished", { statusFilter: "unfinished" }],
    ["opens and closes the sort menu", { ...start, sortMenuOpen: true }, "sort", { sortMenuOpen: false }],
  ];
  it.each(cases)("%s", (_, before, id, changed) => {
    expect(pressRail(before, id)).toEqual({ ...before, ...changed });
  });

  it("leaves a category page's locked filter in place", () => {
    const page = initialListState("Health", true);
    expect(pressRail(page, "block")).toMatchObject({ categoryFilter: ["Health"], categoryLocked: true });
  });
});
