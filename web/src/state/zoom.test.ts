import { beforeEach, describe, expect, it, vi } from "vitest";
import type { SettingsState } from "./types";
import { applyZoom, createZoomHandler } from "./zoom";

describe("applyZoom", () => {
  const root = document.documentElement;

  beforeEach(() => {
    // Start each case from a zoomed page, so clearing is checked too.
    applyZoom(1.3, root);
  });

  it.each([
    [1.6, "1.60", "1.60"],
    [0.7000000000000001, "0.70", "0.70"],
    [1.2000000000000002, "1.20", "1.20"],
    [1, "1.00", ""],
    [Number.NaN, "1.00", ""],
  ])("%s → --app-zoom %s, zoom style %j", (level, property, zoom) => {
    applyZoom(level, root);
    expect(root.style.getPropertyValue("--app-zoom")).toBe(property);
    expect(root.style.getPropertyValue("zoom")).toBe(zoom);
    expect(root.hasAttribute("data-app-zoom-active")).toBe(zoom !== "");
  });
});

describe("createZoomHandler", () => {
  // Stands in for the core, which owns the real normalisation.
  const coreStore = (level: number) =>
    Promise.resolve({ zoomLevel: Math.min(1.6, Math.max(0.7, Math.round(level * 10) / 10)) } as SettingsState);

  it("runs quick steps one after another, each from the level the core settled on", async () => {
    const store = vi.fn(coreStore);
    const apply = vi.fn<(level: number) => void>();
    const handler = createZoomHandler(1.5, { store, settle: vi.fn(), apply });

    void handler.stepIn();
    void handler.stepIn();
    await handler.stepOut();

    expect(store.mock.calls.map(([level]) => level.toFixed(2))).toEqual(["1.60", "1.70", "1.50"]);
    expect(apply.mock.calls.map(([level]) => level)).toEqual([1.6, 1.6, 1.5]);
    expect(handler.level()).toBe(1.5);
  });

  it("keeps its level when the core refuses, and later steps still run", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const store = vi
      .fn<(level: number) => Promise<SettingsState>>()
      .mockRejectedValueOnce(new Error("refused"))
      .mockImplementation(coreStore);
    const apply = vi.fn<(level: number) => void>();
    const handler = createZoomHandler(1, { store, settle: vi.fn(), apply });

    void handler.stepIn();
    await handler.reset();
    await handler.stepOut();

    expect(store.mock.calls.map(([level]) => level.toFixed(2))).toEqual(["1.10", "1.00", "0.90"]);
    expect(handler.level()).toBe(0.9);
  });

  it("settles on the level the core holds, not the one it started from, and steps from there", async () => {
    // Another caller changed the zoom after the page read 1.2.
    const store = vi.fn(coreStore);
    const settle = vi.fn(() => Promise.resolve({ zoomLevel: 1.4 } as SettingsState));
    const handler = createZoomHandler(1.2, { store, settle, apply: vi.fn() });

    await handler.settle();
    await handler.stepIn();

    expect(store.mock.calls.map(([level]) => level.toFixed(2))).toEqual(["1.50"]);
    expect(handler.level()).toBe(1.5);
  });
});
