import type { Scene } from "./scene/format";

// The day transition: the sky sweeps from a morning wash into a warm afternoon
// (a night into a violet dusk in the dark theme) while the sun, or the moon, rises
// over two hills; the label of the view being left lifts away and the label of
// the view being entered rises in its place. All of it has faded by 3.6 s, before
// the layer holding it goes.

const STARS = [
  "radial-gradient(circle at 44% 24%, #fff 0 2.4px, #fff0 3.6px)",
  "radial-gradient(circle at 9% 58%, #ffffffb3 0 1.2px, #fff0 2.4px)",
  "radial-gradient(circle at 77% 12%, #fff 0 1.6px, #fff0 2.8px)",
  "radial-gradient(circle at 18% 34%, #fff 0 2.4px, #fff0 3.6px)",
  "radial-gradient(circle at 31% 9%, #fff 0 2px, #fff0 3.2px)",
  "radial-gradient(circle at 64% 19%, #fff 0 1.6px, #fff0 2.8px)",
  "radial-gradient(circle at 88% 52%, #ffffffd9 0 2.4px, #fff0 3.6px)",
  "radial-gradient(circle at 24% 12%, #ffffffb3 0 1.6px, #fff0 2.8px)",
  "radial-gradient(circle at 56% 31%, #ffffffb3 0 1.2px, #fff0 2.4px)",
  "radial-gradient(circle at 71% 40%, #ffffffd9 0 1.2px, #fff0 2.4px)",
  "radial-gradient(circle at 50% 6%, #fff 0 1.2px, #fff0 2.4px)",
  "radial-gradient(circle at 93% 21%, #ffffff8c 0 2.4px, #fff0 3.6px)",
  "radial-gradient(circle at 4% 14%, #ffffffb3 0 2px, #fff0 3.2px)",
  "radial-gradient(circle at 38% 44%, #ffffffd9 0 1.6px, #fff0 2.8px)",
  "radial-gradient(circle at 83% 6%, #ffffff8c 0 2px, #fff0 3.2px)",
].join(", ");

export const dayStateChange: Scene = {
  artboard: { width: 1440, height: 900 },
  palettes: {
    light: {
      sky: "linear-gradient(180deg, #7dd3fc, #bae6fd 16%, #e0f2fe 32%, #ede9fe 50%, #fce7f3 64%, #fed7aa 82%, #fdba74)",
      stars: "none",
      streak: "linear-gradient(90deg, #fff0 0%, #ffffffb3 50%, #fff0 100%)",
      glow: "radial-gradient(circle, #fde68ad9 0%, #fde68a59 36%, #fde68a00 70%)",
      disc: "radial-gradient(circle at 38% 35%, #fffbeb 0%, #fde68a 48%, #fbbf24 100%)",
      hillFar: "linear-gradient(180deg, #c4b5fd 0%, #ddd6fe 60%)",
      hillNear: "linear-gradient(180deg, #a78bfa 0%, #c4b5fd 60%)",
      label: "#1e1b4b",
    },
    dark: {
      sky: "linear-gradient(180deg, #020617, #0b1130 18%, #172554 34%, #25215e 50%, #3f1d78 66%, #6b21a8 84%, #a3266f)",
      stars: STARS,
      streak: "linear-gradient(90deg, #fff0 0%, #c7d2fe40 50%, #fff0 100%)",
      glow: "radial-gradient(circle, #e2e8f066 0%, #e2e8f024 38%, #e2e8f000 70%)",
      disc: "radial-gradient(circle at 36% 34%, #fff 0%, #e2e8f0 55%, #94a3b8 100%)",
      hillFar: "linear-gradient(180deg, #1e1b4b 0%, #0f0a2e 60%)",
      hillNear: "linear-gradient(180deg, #0f0a2e 0%, #05030f 60%)",
      label: "#f8fafc",
    },
  },
  nodes: [
    {
      kind: "box",
      id: "stage",
      x: 0,
      y: 0,
      width: 1440,
      height: 900,
      fill: "none",
      rest: { opacity: 0 },
      children: [
        { kind: "box", id: "sky", x: 0, y: 0, width: 1440, height: 1800, fill: "sky" },
        { kind: "box", id: "stars", x: 0, y: 0, width: 1440, height: 560, fill: "stars" },
        {
          kind: "box",
          id: "streak",
          x: -420,
          y: -380,
          width: 300,
          height: 1660,
          fill: "streak",
          rest: { rotate: 16, opacity: 0 },
        },
        {
          kind: "box",
          id: "sunPath",
          x: 40,
          y: 720,
          width: 150,
          height: 150,
          fill: "none",
          children: [
            {
              kind: "box",
              id: "sunRise",
              x: 0,
              y: 0,
              width: 150,
              height: 150,
              fill: "none",
              children: [
                { kind: "box", id: "glow", x: -185, y: -185, width: 520, height: 520, fill: "glow", round: true },
                { kind: "box", id: "disc", x: 0, y: 0, width: 150, height: 150, fill: "disc", round: true },
              ],
            },
          ],
        },
        { kind: "box", id: "hillFar", x: -260, y: 690, width: 1180, height: 520, fill: "hillFar", round: true },
        { kind: "box", id: "hillNear", x: 560, y: 730, width: 1260, height: 560, fill: "hillNear", round: true },
        {
          kind: "text",
          id: "before",
          x: 200,
          y: 360,
          width: 1040,
          height: 240,
          run: "BeforeText",
          bind: "beforeLabel",
          text: "",
          fontSize: 104,
          fontWeight: 600,
          color: "label",
        },
        {
          kind: "text",
          id: "after",
          x: 200,
          y: 360,
          width: 1040,
          height: 240,
          run: "AfterText",
          bind: "afterLabel",
          text: "",
          fontSize: 104,
          fontWeight: 600,
          color: "label",
        },
      ],
    },
  ],
  timelines: {
    sweep: {
      duration: 2400,
      tracks: [
        { node: "stage", channel: "opacity", keys: [{ at: 0, opacity: 0 }, { at: 320, opacity: 1, ease: "outSine" }] },
        { node: "sky", channel: "transform", keys: [{ at: 120, y: 0 }, { at: 2050, y: -900, ease: "inOutCubic" }] },
        { node: "stars", channel: "transform", keys: [{ at: 120, y: 0 }, { at: 2050, y: -180, ease: "inOutCubic" }] },
        {
          node: "stars",
          channel: "opacity",
          keys: [
            { at: 200, opacity: 1 },
            { at: 1700, opacity: 0.15, ease: "inOutSine" },
          ],
        },
        { node: "streak", channel: "transform", keys: [{ at: 250, x: 0 }, { at: 1650, x: 2300, ease: "inOutSine" }] },
        {
          node: "streak",
          channel: "opacity",
          keys: [
            { at: 250, opacity: 0 },
            { at: 700, opacity: 1, ease: "outSine" },
            { at: 1650, opacity: 0, ease: "inSine" },
          ],
        },
        // Sideways evenly, upwards fast then slowly: together a rising arc.
        { node: "sunPath", channel: "transform", keys: [{ at: 0, x: 0 }, { at: 2300, x: 1040, ease: "inOutSine" }] },
        { node: "sunRise", channel: "transform", keys: [{ at: 0, y: 0 }, { at: 2300, y: -570, ease: "outCubic" }] },
        { node: "glow", channel: "transform", keys: [{ at: 0, scale: 0.8 }, { at: 2300, scale: 1.1, ease: "outSine" }] },
        { node: "hillFar", channel: "transform", keys: [{ at: 0, y: 0 }, { at: 2300, y: 50, ease: "inOutSine" }] },
        { node: "hillNear", channel: "transform", keys: [{ at: 0, y: 0 }, { at: 2300, y: 90, ease: "inOutSine" }] },
        {
          node: "before",
          channel: "opacity",
          keys: [
            { at: 0, opacity: 0 },
            { at: 380, opacity: 1, ease: "outCubic" },
            { at: 950, opacity: 1 },
            { at: 1420, opacity: 0, ease: "inSine" },
          ],
        },
        {
          node: "before",
          channel: "transform",
          keys: [
            { at: 0, y: 28 },
            { at: 480, y: 0, ease: "outCubic" },
            { at: 950, y: 0 },
            { at: 1450, y: -96, scale: 0.94, ease: "inCubic" },
          ],
        },
        { node: "after", channel: "opacity", keys: [{ at: 1250, opacity: 0 }, { at: 1800, opacity: 1, ease: "outCubic" }] },
        {
          node: "after",
          channel: "transform",
          keys: [
            { at: 1250, y: 96, scale: 1.05 },
            { at: 1950, y: 0, ease: "outCubic" },
          ],
        },
      ],
    },
    settle: {
      duration: 1300,
      tracks: [
        { node: "after", channel: "transform", keys: [{ at: 450, y: 0 }, { at: 1200, y: -28, ease: "inSine" }] },
        { node: "stage", channel: "opacity", keys: [{ at: 500, opacity: 1 }, { at: 1200, opacity: 0, ease: "inOutSine" }] },
      ],
    },
  },
  stateMachines: {
    "State Machine 1": {
      states: ["sweep", "settle"],
    },
  },
  viewModel: { beforeLabel: "", afterLabel: "" },
};
