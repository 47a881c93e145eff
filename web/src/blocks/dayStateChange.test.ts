import { describe, expect, it } from "vitest";
import { dayStateChange } from "./dayStateChange";
import { TRANSITION_MS } from "./dayTransitionState";
import type { SceneNode } from "./scene/format";
import { planMachine, type MachinePlan } from "./scene/timeline";

const allNodes = (nodes: readonly SceneNode[]): SceneNode[] =>
  nodes.flatMap((node) => [node, ...(node.kind === "box" ? allNodes(node.children ?? []) : [])]);

const nodes = new Map(allNodes(dayStateChange.nodes).map((node) => [node.id, node]));
const plan = planMachine(dayStateChange, "State Machine 1") as MachinePlan;

const opacityFrames = (node: string) =>
  plan.channels.find((channel) => channel.node === node && channel.channel === "opacity")?.frames ?? [];

/** The opacity held at `ms`, whatever the easing: the frames either side agree on it. */
const heldOpacity = (node: string, ms: number) => {
  const frames = opacityFrames(node);
  const at = ms / plan.duration;
  const i = frames.findIndex((frame, j) => frame.offset <= at && (frames[j + 1]?.offset ?? 1) >= at);
  const [from, to] = [frames[i], frames[i + 1] ?? frames[i]];
  return from && to && from.opacity === to.opacity ? from.opacity : "moving";
};

describe("the day transition's scene", () => {
  it("plays its state machine to the end while the layer is still there", () => {
    expect(plan).not.toBeNull();
    expect(plan.duration).toBeLessThan(TRANSITION_MS);
  });

  it("moves only nodes it has, with keys in time order inside their timeline", () => {
    for (const [name, timeline] of Object.entries(dayStateChange.timelines)) {
      for (const track of timeline.tracks) {
        expect(nodes.has(track.node), `${name}: ${track.node}`).toBe(true);
        const times = track.keys.map((key) => key.at);
        expect(times, `${name}: ${track.node} ${track.channel}`).toEqual([...times].sort((a, b) => a - b));
        expect(Math.max(...times)).toBeLessThanOrEqual(timeline.duration);
      }
    }
  });

  it("has every paint it names in both themes", () => {
    const keys = [...nodes.values()].map((node) => (node.kind === "box" ? node.fill : node.color));
    for (const palette of Object.values(dayStateChange.palettes)) {
      expect(keys.filter((key) => key !== "none" && !(key in palette))).toEqual([]);
    }
  });

  it("starts and ends unseen, and shows one label at a time between", () => {
    const stage = opacityFrames("stage");
    expect([stage[0]?.opacity, stage.at(-1)?.opacity]).toEqual([0, 0]);
    expect([heldOpacity("before", 600), heldOpacity("after", 600)]).toEqual([1, 0]);
    expect([heldOpacity("before", 2000), heldOpacity("after", 2000)]).toEqual([0, 1]);
  });
});
