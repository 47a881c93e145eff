// A small vector-scene format of our own: boxes and texts on an artboard, keyframed
// tracks grouped into timelines, and state machines that play timelines in order.
// Only transforms and opacity move, so the engine can play it without repainting.

export type EaseName = "linear" | "inSine" | "outSine" | "inOutSine" | "inCubic" | "outCubic" | "inOutCubic";

export interface KeyBase {
  /** Milliseconds from the start of the timeline. */
  at: number;
  /** How the node travels from the previous key to this one; linear when absent. */
  ease?: EaseName;
}

/** Offsets from the node's place in artboard units, rotation in degrees; an absent one is the node's rest value. */
export interface Transform {
  x?: number;
  y?: number;
  scale?: number;
  rotate?: number;
}

export type TransformKey = KeyBase & Transform;

export interface OpacityKey extends KeyBase {
  opacity: number;
}

/** One channel of one node; keys in time order. */
export type Track =
  | { node: string; channel: "transform"; keys: readonly TransformKey[] }
  | { node: string; channel: "opacity"; keys: readonly OpacityKey[] };

export interface Timeline {
  duration: number;
  tracks: readonly Track[];
}

/** States are entered one after another; each plays the timeline of its name to the end. */
export interface StateMachine {
  states: readonly string[];
}

/** A CSS background (colour or gradient) or a text colour; "none" draws no background. */
export type Paint = string;

interface NodeBase {
  id: string;
  /** Top-left corner and size in artboard units. */
  x: number;
  y: number;
  width: number;
  height: number;
  /** Where the node stands while no track moves it. */
  rest?: Transform & { opacity?: number };
}

export interface BoxNode extends NodeBase {
  kind: "box";
  /** A key of the palette. */
  fill: string;
  /** Drawn as the ellipse (or disc) inside its box. */
  round?: boolean;
  children?: readonly SceneNode[];
}

export interface TextNode extends NodeBase {
  kind: "text";
  /** The name the text run is set by. */
  run: string;
  /** The view-model string property the text shows, when it has one. */
  bind?: string;
  text: string;
  fontSize: number;
  fontWeight: number;
  /** A key of the palette. */
  color: string;
}

export type SceneNode = BoxNode | TextNode;

export type ThemeName = "light" | "dark";

export interface Scene {
  artboard: { width: number; height: number };
  palettes: Record<ThemeName, Record<string, Paint>>;
  /** Back to front. */
  nodes: readonly SceneNode[];
  timelines: Record<string, Timeline>;
  stateMachines: Record<string, StateMachine>;
  /** The string properties of the default view-model instance, with their first values. */
  viewModel?: Record<string, string>;
}
