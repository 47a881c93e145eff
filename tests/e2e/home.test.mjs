// The home screen in the real window: at 10:00 it is headed by the block of the hour, a
// line typed in the command bar becomes the focused task, its completion reaches the
// store, the All Day switch plays the day transition once, a critical task overdue since
// yesterday is called out, and the focus timer opens over the card. The stores are read
// back through the command line, which the open window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { MARK_BUTTON, coreCaller, openWindow, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { resizePage } from "./support/page.mjs";

// 10:00 on a Thursday in New York.
const NOW = "2026-01-15T15:00:00.000Z";
const YESTERDAY_NOON = "2026-01-14T17:00:00.000Z";
const BLOCKS = [
  { name: "Work", startMinutes: 540, endMinutes: 1020 },
  { name: "Evening", startMinutes: 1080, endMinutes: 1320 },
];
const FIELD = 'input[aria-label="Global command input"]';
const SWITCH = '[role="group"][aria-label="Focus mode"]';


test("the home screen in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  cli("blocks.saveBlocks", [BLOCKS]);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const press = async (scope, name) => {
    await waitFor(() => window.script(MARK_BUTTON, scope, name), `the button "${name}"`);
    await window.click("[data-e2e-target]");
  };
  const text = (selector) => window.text(selector);
  const transitionLabels = () =>
    window.script(
      `const layer = document.querySelector(arguments[0]);
       return layer && ["before", "after"].map((id) => layer.querySelector('[data-node="' + id + '"]')?.textContent);`,
      tid("day-transition"),
    );

  await t.test("the heading names the block of the hour and its range", async () => {
    await waitFor(async () => (await text("#home-heading")) === "Work", "the heading Work");
    assert.equal(await text(".home-range"), "09:00-17:00");
    assert.equal(await text(".focus-card-title"), "Work Tasks");
    assert.equal(await text(".focus-empty-headline"), "Nothing here yet");
  });

  await t.test("a task added in the command bar is the focused one; completing it marks it done", async () => {
    await window.press("ctrl+k");
    await waitFor(() => window.script("return document.activeElement?.matches(arguments[0]);", FIELD), "the bar focused");
    xdotool("type", "--delay", "15", "!high @today Write report #Work %Work");
    await waitFor(
      async () => (await window.script("return document.querySelector(arguments[0]).value;", FIELD)).endsWith("%Work"),
      "the line typed",
    );
    await window.press("Return");
    await waitFor(async () => (await text(".focused-title")) === "Write report", "the task on the focus card");
    assert.equal(await text(".focus-card-count"), "1 total · 1 active");
    const [task] = cli("tasks.getState").tasks;
    assert.equal(task.title, "Write report");

    await press(tid("focus-card"), "Mark as complete");
    await waitFor(() => cli("tasks.getState").tasks[0].done === true, "the task done in the store");
    // Due today, the done task stays in the count and the card has nothing left to offer.
    await waitFor(async () => (await text(".focus-empty-headline")) === "All caught up", "All caught up");
    assert.equal(await text(".focus-card-count"), "1 total · 0 active");
  });

  await t.test("All Day plays the transition from the block once; pressing it again does nothing", async () => {
    await press(SWITCH, "All Day");
    await waitFor(() => window.visible(tid("day-transition")), "the day transition");
    assert.deepEqual(await transitionLabels(), ["Work", "All Day"]);
    await waitFor(async () => (await text("#home-heading")) === "All Day", "the heading All Day");
    assert.equal(await window.visible(".home-range"), false);
    await waitFor(async () => !(await window.visible(tid("day-transition"))), "the transition over", 8000);

    await press(SWITCH, "All Day");
    await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 500);");
    assert.equal(await window.visible(tid("day-transition")), false, "no second transition");
    assert.equal(await window.attribute(`${SWITCH} button:last-child`, "aria-pressed"), "true");
  });

  await t.test("a critical task due yesterday is shown as OVERDUE", async () => {
    cli("tasks.addTask", [{ title: "Pay the rent", critical: true, dueDate: YESTERDAY_NOON, tags: ["home"] }]);
    await waitFor(() => window.visible(tid("critical-reminder")), "the critical reminder");
    await waitFor(async () => (await text(tid("critical-status"))) === "OVERDUE", "the word OVERDUE");
    assert.equal(await text(tid("critical-title")), "Pay the rent");
    assert.equal(await text(".critical-eyebrow"), "CRITICAL REMINDER");
  });

  await t.test("the timer switch opens the focus timer over the card", async () => {
    await press(tid("focus-card"), "Show focus timer");
    await waitFor(() => window.visible(tid("timer-panel")), "the timer panel");
    assert.equal(await text(".timer-eyebrow"), "Pomodoro");
    assert.equal(await text(".timer-time"), "25:00");
    assert.ok(await window.script(MARK_BUTTON, tid("timer-panel"), "Start"), "a Start button");
    assert.equal(await window.attribute(".focus-card-content", "data-dimmed"), "true");
    assert.equal(await window.attribute(".timer-switch", "aria-label"), "Hide focus timer");
  });

  await t.test("pictures at 800 × 600 and 1280 × 900 in the light and the dark theme", async () => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        for (const open of [true, false]) {
          cli("pomodoro.setPanelOpen", [open]);
          await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 400);");
          const picture = Buffer.from(await window.screenshot(), "base64");
          const name = `morrowly-home-${width}x${height}-${theme}${open ? "-timer" : ""}.png`;
          writeFileSync(join(tmpdir(), name), picture);
        }
      }
      // The foot of the screen, where narrow windows put the date and the weather.
      await window.script(`document.querySelector(".content-inner").scrollTop = 1e6;`);
      await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 200);");
      writeFileSync(join(tmpdir(), `morrowly-home-${width}x${height}-foot.png`), Buffer.from(await window.screenshot(), "base64"));
      await window.script(`document.querySelector(".content-inner").scrollTop = 0;`);
    }
    cli("settings.setTheme", ["light"]);
    await press(SWITCH, "Current Block");
    await waitFor(async () => (await text("#home-heading")) === "Work", "the heading Work again");
    await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 4500);");
    writeFileSync(join(tmpdir(), "morrowly-home-1280x900-block.png"), Buffer.from(await window.screenshot(), "base64"));
  });
});
