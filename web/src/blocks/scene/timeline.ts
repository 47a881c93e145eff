import type { EaseName, KeyBase, Scene, SceneNode, Track, Transform } from "./format";

// The engine draws these curves itself, exactly, at whatever rate the screen runs.
const EASINGS: Record<EaseName, string> = {
  linear: "linear",
  inSine: "cubic-bezier(0.12, 0, 0.39, 0)",
  outSine: "cubic-bezier(0.61, 1, 0.88, 1)",
  inOutSine: "cubic-bezier(0.37, 0, 0.63, 1)",
  inCubic: "cubic-bezier(0.32, 0, 0.67, 0)",
  outCubic: "cubic-bezier(0.33, 1, 0.68, 1)",
  inOutCubic: "cubic-bezier(0.65, 0, 0.35, 1)",
};

export type Channel = Track["channel"];

export type Frame = Keyframe & { offset: number; easing: string; transform?: string; opacity?: number };

/** One engine animation: a channel of a node over the whole machine. */
export interface ChannelPlan {
  node: string;
  channel: Channel;
  frames: Frame[];
}

export interface MachinePlan {
  /** The states' timelines end to end. */
  duration: number;
  channels: ChannelPlan[];
}

/** Keys in the machine's own time, as the values the engine animates. */
interface TimedValue {
  at: number;
  ease: EaseName;
  value: Pick<Frame, "transform" | "opacity">;
}

/** The node's full transform, its rest values filling whatever `moved` leaves out. */
export function transformOf(node: SceneNode, moved: Transform = {}): string {
  const rest = node.rest ?? {};
  const x = moved.x ?? rest.x ?? 0;
  const y = moved.y ?? rest.y ?? 0;
  const rotate = moved.rotate ?? rest.rotate ?? 0;
  const scale = moved.scale ?? rest.scale ?? 1;
  // One function list everywhere, so any two frames interpolate.
  return `translate3d(${x}px, ${y}px, 0) rotate(${rotate}deg) scale(${scale})`;
}

/** The track's keys as the values the engine animates, still in the timeline's own time. */
function timedValues(node: SceneNode, track: Track): TimedValue[] {
  const timed = (key: KeyBase, value: TimedValue["value"]) => ({ at: key.at, ease: key.ease ?? "linear", value });
  return track.channel === "transform"
    ? track.keys.map((key) => timed(key, { transform: transformOf(node, key) }))
    : track.keys.map((key) => timed(key, { opacity: key.opacity }));
}

/** Holds the first value from the start and the last to the end; each frame eases towards the next key. */
function framesOf(keys: readonly TimedValue[], duration: number): Frame[] {
  const first = keys[0];
  const last = keys.at(-1);
  if (!first || !last) return [];
  const timed = [
    ...(first.at > 0 ? [{ ...first, at: 0 }] : []),
    ...keys,
    ...(last.at < duration ? [{ ...last, at: duration }] : []),
  ];
  return timed.map((key, i) => ({
    offset: key.at / duration,
    ...key.value,
    easing: EASINGS[timed[i + 1]?.ease ?? "linear"],
  }));
}

function nodesById(nodes: readonly SceneNode[], into = new Map<string, SceneNode>()): Map<string, SceneNode> {
  for (const node of nodes) {
    into.set(node.id, node);
    if (node.kind === "box") nodesById(node.children ?? [], into);
  }
  return into;
}

/**
 * Lays the timelines of a state machine's states end to end, as one keyframe list
 * per moving channel. Null when the scene has no such machine, a state names a
 * missing timeline, or there is no time to play: then nothing moves.
 */
export function planMachine(scene: Scene, machineName: string): MachinePlan | null {
  const machine = scene.stateMachines[machineName];
  if (!machine) return null;
  const nodes = nodesById(scene.nodes);
  const channels = new Map<string, { node: string; channel: Channel; keys: TimedValue[] }>();
  let start = 0;
  for (const state of machine.states) {
    const timeline = scene.timelines[state];
    if (!timeline) return null;
    for (const track of timeline.tracks) {
      const node = nodes.get(track.node);
      if (!node) continue;
      const id = `${track.node} ${track.channel}`;
      const entry = channels.get(id) ?? { node: track.node, channel: track.channel, keys: [] };
      channels.set(id, entry);
      for (const key of timedValues(node, track)) {
        // Kept inside its own timeline, so states never overlap and frames stay in order.
        entry.keys.push({ ...key, at: start + Math.min(timeline.duration, Math.max(0, key.at)) });
      }
    }
    start += timeline.duration;
  }
  if (start <= 0) return null;
  return {
    duration: start,
    channels: [...channels.values()].map(({ node, channel, keys }) => ({
      node,
      channel,
      frames: framesOf(
        keys.sort((a, b) => a.at - b.at),
        start,
      ),
    })),
  };
}
