// The frame in a real window of changing size and zoom: the left panel's layout
// follows the width with its hysteresis, every control stays within reach, and the
// layers over the screens open, close and let clicks through as a person expects.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openWindow, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";

// Two frames later React has drawn whatever the last resize asked for.
const settled = (window) =>
  window.asyncScript("const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));");

/**
 * Every button, link and separator of the frame's chrome that `scope` holds, each
 * scrolled into view, that the pointer cannot reach at its centre: off the page or
 * covered by something else.
 */
const unreachable = (window, scope) =>
  window.script(
    `const controls = [...document.querySelectorAll(arguments[0])].flatMap((root) =>
       [...root.querySelectorAll('a, button, [role="separator"]')]);
     // Boxes are measured in page pixels, hits and the window in window pixels.
     const zoom = parseFloat(document.documentElement.style.zoom) || 1;
     return { count: controls.length, missed: controls.filter((control) => {
       control.scrollIntoView({ block: "nearest", inline: "nearest" });
       const box = control.getBoundingClientRect();
       const x = (box.left + box.width / 2) * zoom, y = (box.top + box.height / 2) * zoom;
       if (x < 0 || y < 0 || x > innerWidth || y > innerHeight) return true;
       const hit = document.elementFromPoint(x, y);
       return !hit || !(control === hit || control.contains(hit));
     }).map((control) => control.getAttribute("aria-label") || control.textContent) };`,
    scope,
  );

test("the frame in windows of several sizes", async (t) => {
  const window = await openWindow(scratch(t));
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const xid = await window.xid();
  // The window's frame around the page, measured once at the default size.
  const page = await window.script("return [document.documentElement.clientWidth, innerHeight];");
  const [extraWidth, extraHeight] = [800 - page[0], 600 - page[1]];
  const resize = async (width, height) => {
    xdotool("windowsize", "--sync", xid, String(width + extraWidth), String(height + extraHeight));
    await waitFor(
      async () => (await window.script("return document.documentElement.clientWidth;")) === width,
      `a page ${width} px wide`,
    );
    await settled(window);
  };
  const layout = () => window.attribute(tid("left-panel"), "data-sidebar-layout");

  await t.test("the left panel's layout follows the width, leaving each narrow mode 24 px late", async () => {
    const steps = [
      [700, "rail"],
      [679, "overlay"],
      [703, "overlay"],
      [704, "rail"],
      [923, "rail"],
      [924, "expanded"],
      [899, "rail"],
    ];
    const seen = [];
    for (const [width] of steps) {
      await resize(width, 600);
      seen.push([width, await layout()]);
    }
    assert.deepEqual(seen, steps);
  });

  // Under the document's zoom the driver misplaces its clicks, so these go through
  // the page; that each control can be reached is what `unreachable` checks.
  const activate = (selector) => window.script("document.querySelector(arguments[0]).click();", selector);
  const opened = (id) => async () => (await window.attribute(tid(id), "data-open")) === "true";

  const everyControlReachable = async () => {
    if ((await window.attribute(tid("left-panel"), "data-open")) === "false") await window.press("ctrl+1");
    await waitFor(opened("left-panel"), "the left panel open");
    // The edge tab leaves with a short animation once the panel is open.
    let panel;
    await waitFor(
      async () => (panel = await unreachable(window, tid("left-panel"))).missed.length === 0,
      "the left panel's controls in reach",
    );
    assert.ok(panel.count >= 9, `the left panel shows its controls (${panel.count})`);

    await activate(tid("sidebar-profile"));
    await waitFor(opened("right-panel"), "the profile panel");
    await waitFor(async () => (await unreachable(window, tid("right-panel"))).missed.length === 0, "the profile panel's controls in reach");
    await activate('button[aria-label="Close panel"]');

    await activate(tid("sidebar-settings"));
    await waitFor(() => window.visible(tid("settings-overlay")), "the settings overlay");
    await waitFor(async () => (await unreachable(window, tid("settings-overlay"))).missed.length === 0, "the settings controls in reach");
    await activate('button[aria-label="Close settings"]');
    await waitFor(async () => !(await window.visible(tid("settings-overlay"))), "the settings closed");
  };

  await t.test("zoomed to 1.6 in an 800 × 600 window, every control of the frame is in reach", async () => {
    await resize(800, 600);
    for (let step = 0; step < 6; step += 1) await window.press("ctrl+equal");
    await waitFor(async () => (await window.rootStyle("--app-zoom")) === "1.60", "zoom 1.60");
    await everyControlReachable();
  });

  await t.test("in a 640 × 480 window every control of the frame is in reach", async () => {
    await window.press("ctrl+0");
    await waitFor(async () => (await window.rootStyle("--app-zoom")) === "1.00", "zoom 1.00");
    await resize(640, 480);
    assert.equal(await layout(), "overlay");
    await everyControlReachable();
  });

  await t.test("opening /settings shows the home screen with the settings over it, at /", async () => {
    await resize(800, 600);
    const entries = await window.script("return history.length;");
    await window.navigate("morrowly://app/settings");
    await waitFor(() => window.visible(tid("settings-overlay")), "the settings overlay");
    // The location is replaced right after the first paint, and the home screen drawn.
    await waitFor(() => window.visible(tid("screen-home")), "the home screen under the settings");
    assert.equal(await window.script("return location.pathname;"), "/");
    assert.equal(await window.script("return history.length;"), entries + 1, "/settings was replaced, not stacked");
  });

  await t.test("one Escape closes the settings and the profile panel together", async () => {
    await window.press("ctrl+2");
    await waitFor(opened("right-panel"), "the profile panel");
    assert.equal(await window.visible(tid("settings-overlay")), true);
    await window.press("Escape");
    await waitFor(async () => !(await window.visible(tid("settings-overlay"))), "the settings closed");
    await waitFor(async () => !(await opened("right-panel")()), "the profile panel closed");
  });

  await t.test("at 800 × 600 the footer's tooltips open inside the window", async () => {
    const tipInside = async (id, text) => {
      const [x, y] = await window.script(
        "const r = document.querySelector(arguments[0]).getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
        tid(id),
      );
      // A real pointer, moved away and back so the hover starts afresh. The last input was a
      // key, and a hover counts as a pointer's only once the page has seen the pointer move;
      // the engine merges quick moves, so the move away must arrive before the move back.
      await window.script(`window.__movedAway = false;
        document.addEventListener("pointermove", () => { window.__movedAway = true; }, { once: true, capture: true });`);
      xdotool("mousemove", "--window", xid, "400", "300");
      xdotool("mousemove", "--window", xid, "420", "320");
      await waitFor(() => window.script("return window.__movedAway;"), "the pointer moved away");
      xdotool("mousemove", "--window", xid, String(Math.round(x)), String(Math.round(y + extraHeight)));
      const box = await waitFor(
        () =>
          window.script(
            `const tip = [...document.querySelectorAll(".tooltip")].find((e) => e.textContent === arguments[0]);
             return tip ? tip.getBoundingClientRect().toJSON() : null;`,
            text,
          ),
        `the tooltip "${text}"`,
      );
      const [width, height] = await window.script("return [innerWidth, innerHeight];");
      return box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
    };
    assert.equal(await layout(), "rail");
    for (const [id, text] of [["sidebar-profile", "Profile"], ["sidebar-settings", "Settings"], ["sidebar-help", "Help"]]) {
      assert.ok(await tipInside(id, text), `the tooltip "${text}" inside the window`);
    }
    xdotool("mousemove", "--window", xid, "400", "300");
  });

  await t.test("a click under the running day transition reaches the button below", async () => {
    await window.click('[role="group"][aria-label="Focus mode"] button:last-child');
    await waitFor(() => window.visible(tid("day-transition")), "the day transition");
    // A real pointer click at the button's centre, through the transition's layer.
    await window.click(tid("sidebar-settings"));
    assert.equal(await window.visible(tid("day-transition")), true, "the transition still runs");
    await waitFor(() => window.visible(tid("settings-overlay")), "the settings opened by the click");
  });
});
