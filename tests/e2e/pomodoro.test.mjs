// The focus timer in the real window: a person starts it on its page, pauses, skips and
// resets it, then meets it again as the floating widget on another screen. What the
// timer holds is read back through the command line, which the open window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { MARK_BUTTON, coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { resizePage } from "./support/page.mjs";

const PAGE = tid("screen-pomodoro");
const WIDGET = tid("floating-timer");

test("the focus timer's page and its floating widget in the real window", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const cli = coreCaller(dirs);
  const timer = () => cli("pomodoro.getState");
  const press = async (scope, name) => {
    await waitFor(() => window.script(MARK_BUTTON, scope, name), `the button "${name}"`);
    await window.click("[data-e2e-target]");
  };
  // A route change inside the app, through the sidebar's link as a person makes it.
  const go = async (path) => {
    await window.click(`nav a[href="${path}"]`);
    await waitFor(async () => (await window.script("return location.pathname;")) === path, `the route ${path}`);
  };
  const pageTime = () => window.text(`${tid("pomodoro-time")} .sr-only`);
  const heading = () => window.text("#pomodoro-heading");

  await t.test("started and left for 3 s, the page and the core both read 24:57 or 24:56", async () => {
    await go("/pomodoro");
    await waitFor(async () => (await heading()) === "Focus · Round 1", "the page's heading");
    assert.equal(await pageTime(), "25:00");
    assert.equal(await window.text(".pomodoro-task"), "No task linked");
    // The widget keeps away from the page that shows the timer in full.
    assert.equal(await window.visible(WIDGET), false);

    await press(PAGE, "Start timer");
    await waitFor(() => window.script(MARK_BUTTON, PAGE, "Pause timer"), "the pause button");
    await sleep(3000);
    const shown = await pageTime();
    const { secondsLeft, isRunning, phase } = timer();
    assert.ok(["24:57", "24:56"].includes(shown), `the page shows ${shown}`);
    assert.ok([1497, 1496].includes(secondsLeft), `the core holds ${secondsLeft} s`);
    assert.equal(isRunning, true);
    assert.equal(phase, "focus");
    assert.equal(await window.text(".pomodoro-minutes"), "0 min in25 min left");
  });

  await t.test("pause holds the time, skip ends the focus phase and reset stops the break", async () => {
    await press(PAGE, "Pause timer");
    await waitFor(() => window.script(MARK_BUTTON, PAGE, "Start timer"), "the start button");
    const paused = await pageTime();
    await sleep(1500);
    assert.equal(await pageTime(), paused);
    assert.equal(timer().isRunning, false);

    await press(PAGE, "Skip to next phase");
    await waitFor(async () => (await heading()) === "Short Break", "the short break");
    assert.equal(await pageTime(), "5:00");
    const skipped = timer();
    assert.deepEqual([skipped.phase, skipped.secondsLeft, skipped.completedFocusSessions, skipped.isRunning],
      ["shortBreak", 300, 1, false]);

    await press(PAGE, "Start timer");
    await waitFor(async () => (await pageTime()) === "4:59", "the break running", 5000);
    await press(PAGE, "Reset timer");
    await waitFor(async () => (await pageTime()) === "5:00", "the break back at 5:00");
    const reset = timer();
    assert.deepEqual([reset.phase, reset.secondsLeft, reset.isRunning], ["shortBreak", 300, false]);
  });

  await t.test("on another screen the widget opens into its card and folds back", async () => {
    await go("/calendar");
    await waitFor(() => window.visible(WIDGET), "the floating widget");
    assert.equal(await window.text(".floating-pill"), "5:00BREAK");

    await window.click(".floating-pill");
    await waitFor(() => window.script(MARK_BUTTON, WIDGET, "Collapse timer"), "the expanded card");
    assert.equal(timer().dockExpanded, true);
    assert.equal(await window.text(".floating-card-sessions"), "1 focus session today");
    assert.equal(await window.attribute(`${WIDGET} [role="progressbar"]`, "aria-valuenow"), "0");

    await press(WIDGET, "Start");
    await waitFor(async () => (await window.text(".floating-card-time")) === "4:59", "the card counting down", 5000);
    assert.equal(timer().isRunning, true);
    await press(WIDGET, "Pause");
    await press(WIDGET, "Reset");
    await waitFor(async () => (await window.text(".floating-card-time")) === "5:00", "the card reset");

    await press(WIDGET, "Collapse timer");
    await waitFor(() => window.visible(".floating-pill"), "the pill again");
    assert.equal(timer().dockExpanded, false);

    await go("/pomodoro");
    await waitFor(async () => !(await window.visible(WIDGET)), "the widget gone on the timer's page");
  });

  await t.test("pictures of the page and of the widget at 800 × 600 in both themes", async () => {
    await resizePage(window, 800, 600);
    cli("pomodoro.setLinkedTaskTitle", ["Draft the quarterly report"]);
    // The driver answers a screenshot after the page's next paint, and a still page never
    // paints: a speck that changes every frame keeps it painting until the picture is taken.
    const picture = async (name) => {
      await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 500);");
      await window.script(`
        const speck = document.createElement("div");
        speck.id = "e2e-speck";
        speck.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; pointer-events: none";
        document.body.append(speck);
        let frame = 0;
        const step = () => {
          if (!speck.isConnected) return;
          speck.style.opacity = frame++ % 2 ? "0.01" : "0.02";
          requestAnimationFrame(step);
        };
        requestAnimationFrame(step);`);
      const shot = await window.screenshot();
      await window.script(`document.getElementById("e2e-speck")?.remove();`);
      writeFileSync(join(tmpdir(), `morrowly-pomodoro-${name}.png`), Buffer.from(shot, "base64"));
    };
    // In a window this narrow the command bar reaches under the corner: the widget rises over it.
    const clearOfBar = () =>
      window.script(`
        const a = document.querySelector(arguments[0]).getBoundingClientRect();
        const b = document.querySelector(".command-bar").getBoundingClientRect();
        return a.bottom <= b.top || a.right <= b.left || a.left >= b.right;`, ".floating-swap");
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await go("/pomodoro");
      await waitFor(() => window.visible(PAGE), "the page");
      await picture(`page-${theme}`);
      await go("/calendar");
      await waitFor(() => window.visible(".floating-pill"), "the pill");
      await waitFor(clearOfBar, "the pill clear of the command bar");
      await picture(`widget-${theme}`);
      await window.click(".floating-pill");
      await waitFor(() => window.visible(".floating-card"), "the card");
      await waitFor(clearOfBar, "the card clear of the command bar");
      await picture(`widget-expanded-${theme}`);
      await press(WIDGET, "Collapse timer");
    }
    // A running focus phase: the page in rose, the pill drawn in rose with its dot pulsing.
    cli("pomodoro.skipToNextPhase");
    cli("pomodoro.start");
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await go("/pomodoro");
      await waitFor(async () => (await heading()) === "Focus · Round 2", "the second round");
      await picture(`page-running-${theme}`);
      await go("/calendar");
      await waitFor(() => window.visible(".floating-pill"), "the pill");
      await picture(`widget-running-${theme}`);
    }
    cli("pomodoro.pause");
  });
});
