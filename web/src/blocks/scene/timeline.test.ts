import { describe, expect, it } from "vitest";
import type { Scene } from "./format";
import { planMachine } from "./timeline";

const scene: Scene = {
  artboard: { width: 100, height: 100 },
  palettes: { light: {}, dark: {} },
  nodes: [
    {
      kind: "box",
      id: "group",
      x: 0,
      y: 0,
      width: 100,
      height: 100,
      fill: "none",
      children: [{ kind: "box", id: "a", x: 0, y: 0, width: 10, height: 10, fill: "none", rest: { rotate: 16, opacity: 0 } }],
    },
  ],
  timelines: {
    in: {
      duration: 1000,
      tracks: [
        { node: "a", channel: "opacity", keys: [{ at: 0, opacity: 0 }, { at: 500, opacity: 1, ease: "outSine" }] },
        { node: "a", channel: "transform", keys: [{ at: 200, x: 10 }] },
        { node: "gone", channel: "opacity", keys: [{ at: 0, opacity: 1 }] },
      ],
    },
    out: {
      duration: 600,
      tracks: [
        { node: "a", channel: "transform", keys: [{ at: 0, x: 0 }, { at: 600, x: 60, scale: 2, ease: "inOutCubic" }] },
        // A key past its timeline's end stays inside it.
        { node: "a", channel: "opacity", keys: [{ at: 200, opacity: 1 }, { at: 900, opacity: 0, ease: "inCubic" }] },
      ],
    },
    still: { duration: 0, tracks: [] },
  },
  stateMachines: {
    main: { states: ["in", "out"] },
    broken: { states: ["in", "missing"] },
    timeless: { states: ["still"] },
  },
};

const transform = (x: number, scale = 1) => `translate3d(${x}px, 0px, 0) rotate(16deg) scale(${scale})`;

describe("planMachine", () => {
  it("lays the states end to end as one keyframe list per channel, held at both ends", () => {
    const plan = planMachine(scene, "main");
    expect(plan?.duration).toBe(1600);
    expect(plan?.channels).toEqual([
      {
        node: "a",
        channel: "opacity",
        frames: [
          { offset: 0, opacity: 0, easing: "cubic-bezier(0.61, 1, 0.88, 1)" },
          { offset: 500 / 1600, opacity: 1, easing: "linear" },
          { offset: 1200 / 1600, opacity: 1, easing: "cubic-bezier(0.32, 0, 0.67, 0)" },
          { offset: 1, opacity: 0, easing: "linear" },
        ],
      },
      {
        node: "a",
        channel: "transform",
        frames: [
          { offset: 0, transform: transform(10), easing: "linear" },
          { offset: 200 / 1600, transform: transform(10), easing: "linear" },
          { offset: 1000 / 1600, transform: transform(0), easing: "cubic-bezier(0.65, 0, 0.35, 1)" },
          { offset: 1, transform: transform(60, 2), easing: "linear" },
        ],
      },
    ]);
  });

  it.each(["absent", "broken", "timeless"])("plays nothing for a machine that is %s", (name) => {
    expect(planMachine(scene, name)).toBeNull();
  });
});
