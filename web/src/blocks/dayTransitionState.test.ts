import { describe, expect, it } from "vitest";
import {
  dayTransitionReducer,
  initialDayTransition,
  type DayTransitionState,
  type LabelRequest,
} from "./dayTransitionState";

const showing: DayTransitionState = { focusMode: "all-day", pending: { from: "Morning", to: "All Day" } };

describe("switching the focus mode", () => {
  it.each<[string, LabelRequest | undefined, { from: string; to: string }]>([
    ["given labels, trimmed", { from: "  Morning ", to: "All Day\t" }, { from: "Morning", to: "All Day" }],
    ["no labels: each mode's own", undefined, { from: "Current Block", to: "All Day" }],
    ["blank labels: each mode's own", { from: "   ", to: "" }, { from: "Current Block", to: "All Day" }],
    ["one label given", { to: "The whole day" }, { from: "Current Block", to: "The whole day" }],
  ])("labels the transition: %s", (_case, labels, expected) => {
    const next = dayTransitionReducer(initialDayTransition, { type: "switch", mode: "all-day", labels, play: true });
    expect(next).toEqual({ focusMode: "all-day", pending: expected });
  });

  it("replaces a showing transition; switching back names the block view left", () => {
    const next = dayTransitionReducer(showing, { type: "switch", mode: "current-block", play: true });
    expect(next).toEqual({ focusMode: "current-block", pending: { from: "All Day", to: "Current Block" } });
  });

  it("asking for the mode already shown changes nothing at all", () => {
    for (const play of [true, false]) {
      expect(dayTransitionReducer(showing, { type: "switch", mode: "all-day", play })).toBe(showing);
    }
  });

  it("switches without a transition, dropping a showing one, when it may not play", () => {
    expect(dayTransitionReducer(showing, { type: "switch", mode: "current-block", play: false })).toEqual({
      focusMode: "current-block",
      pending: null,
    });
  });

  it("setting the mode leaves the transition alone; clearing leaves the mode alone", () => {
    expect(dayTransitionReducer(showing, { type: "set", mode: "current-block" })).toEqual({
      ...showing,
      focusMode: "current-block",
    });
    expect(dayTransitionReducer(showing, { type: "clear" })).toEqual({ focusMode: "all-day", pending: null });
  });
});
