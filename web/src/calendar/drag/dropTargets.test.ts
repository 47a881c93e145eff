import { describe, expect, it } from "vitest";
import { dropTargetOf, highlightElementFor } from "./dropTargets";

function page(html: string) {
  document.body.innerHTML = html;
  return (selector: string) => document.querySelector(selector);
}

describe("drop targets", () => {
  const at = page(`
    <button data-drop-kind="all-day" data-drop-day="2026-12-14" id="head"><span id="inHead">Mon</span></button>
    <div data-drop-kind="all-day" data-drop-day="2026-12-14" id="cell"></div>
    <div data-drop-kind="all-day" data-drop-day="2026-12-15" id="outer">
      <div data-drop-kind="timed" data-drop-day="2026-12-15" data-drop-minute="540" id="slot"></div>
    </div>
    <div data-drop-kind="timed" data-drop-day="2026-12-15" data-drop-minute="9.5" id="odd"></div>
    <div data-drop-kind="timed" data-drop-day="2026-12-15" id="bare"></div>
    <div id="block"></div>`);

  it.each([
    ["#inHead", { kind: "all-day", dayIso: "2026-12-14" }],
    ["#slot", { kind: "timed", dayIso: "2026-12-15", minuteOfDay: 540 }],
    ["#odd", null],
    ["#bare", null],
    ["#block", null],
  ])("reads %s", (selector, target) => {
    expect(dropTargetOf(at(selector))?.target ?? null).toEqual(target);
  });

  it("lights a day's header for its all-day cell, the first of the two on the page", () => {
    const found = dropTargetOf(at("#cell"));
    expect(found && highlightElementFor(found).id).toBe("head");
    const slot = dropTargetOf(at("#slot"));
    expect(slot && highlightElementFor(slot).id).toBe("slot");
  });
});
