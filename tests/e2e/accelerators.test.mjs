// Menu accelerators pressed on the real keyboard (xdotool) reach the face. Keys sent
// through WebDriver never trigger GTK accelerators, so only this path proves the wiring.
import { test } from "node:test";
import { openWindow, scratch, tid, waitFor } from "./support/harness.mjs";

const zoomActive = "return document.documentElement.hasAttribute('data-app-zoom-active');";

test("menu accelerators reach the face", async (t) => {
  const window = await openWindow(scratch(t));
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const leftOpen = await window.attribute(tid("left-panel"), "data-open");

  // In order: each row starts from the state the previous one left.
  const cases = [
    {
      keys: "ctrl+equal",
      expect: "zoom 1.10, marked active",
      reached: async () => (await window.rootStyle("--app-zoom")) === "1.10" && (await window.script(zoomActive)),
    },
    {
      keys: "ctrl+0",
      expect: "zoom back to 1.00, no longer active",
      reached: async () => (await window.rootStyle("--app-zoom")) === "1.00" && !(await window.script(zoomActive)),
    },
    {
      keys: "ctrl+1",
      expect: "the left panel toggled",
      reached: async () => (await window.attribute(tid("left-panel"), "data-open")) !== leftOpen,
    },
    { keys: "ctrl+n", expect: "the new-task popup", reached: () => window.visible(tid("new-task-popup")) },
    { keys: "Escape", expect: "the popup closed", reached: async () => !(await window.visible(tid("new-task-popup"))) },
    { keys: "ctrl+comma", expect: "the settings overlay", reached: () => window.visible(tid("settings-overlay")) },
    { keys: "Escape", expect: "the settings closed", reached: async () => !(await window.visible(tid("settings-overlay"))) },
    // The menu bar from the keyboard: its first menu, and in it About.
    { keys: ["F10", "Return", "Return"], expect: "the About dialog", reached: () => window.visible(tid("about-dialog")) },
  ];
  for (const { keys, expect, reached } of cases) {
    await t.test(`${[keys].flat().join(" ")}: ${expect}`, async () => {
      for (const key of [keys].flat()) await window.press(key);
      await waitFor(reached, expect);
    });
  }
});
