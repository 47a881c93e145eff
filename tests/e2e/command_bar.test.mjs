// The command bar in the real window: a person reaches it with Ctrl+K, types a line with
// tokens, sees what it understood and adds the task with Enter; a huge pasted line and an
// unknown command say what is wrong and store nothing. The store is read back through the
// command line, which the open window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { resizePage } from "./support/page.mjs";

const FIELD = 'input[aria-label="Global command input"]';

test("the command bar adds tasks and reports what it cannot do", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const cli = coreCaller(dirs);
  const tasks = () => cli("tasks.getState").tasks;
  const line = () => window.script("return document.querySelector(arguments[0]).value;", FIELD);
  const chips = () =>
    window.script(`return [...document.querySelectorAll(".command-bar-chip")].map((c) => c.textContent);`);
  const message = () => window.text(".command-bar-message");
  const submitEnabled = () =>
    window.script(`return !document.querySelector('button[aria-label="Submit"]').disabled;`);
  // Puts the text into the field at once, as a paste does.
  const paste = (text) =>
    window.script(
      `const input = document.querySelector(arguments[0]);
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[1]);
       input.dispatchEvent(new Event("input", { bubbles: true }));`,
      FIELD,
      text,
    );
  const focused = () =>
    waitFor(() => window.script("return document.activeElement?.matches(arguments[0]);", FIELD), "the bar focused");

  await t.test("Ctrl+K, a line with tokens and Enter add a high-priority task due tomorrow", async () => {
    await window.press("ctrl+k");
    await focused();
    xdotool("type", "--delay", "15", "!high @tomorrow Call the dentist");
    await waitFor(async () => (await line()) === "!high @tomorrow Call the dentist", "the line typed");
    await waitFor(async () => (await chips()).length === 2, "two chips");
    const [priority, due] = await chips();
    assert.equal(priority, "Priority: high");
    assert.match(due, /^\w{3} \d{1,2} \w{3}$/);
    assert.equal(
      await window.text(".command-bar-summary"),
      'Add "Call the dentist", due Tomorrow, marked high priority.',
    );

    await window.press("Return");
    await waitFor(async () => (await line()) === "", "the line cleared");
    assert.equal(await message(), "Task added.");
    const [task] = tasks();
    assert.equal(task.title, "Call the dentist");
    assert.equal(task.priority, "high");
    const tomorrow = new Date();
    tomorrow.setDate(tomorrow.getDate() + 1);
    tomorrow.setHours(23, 59, 0, 0);
    assert.equal(task.dueDate, tomorrow.toISOString());
  });

  await t.test("a 10,000-character unfinished line is not added and the bar stays in the window", async () => {
    const huge = `Plan ${"#a ".repeat(3331)}en`;
    assert.equal(huge.length, 10_000);
    await paste(huge);
    await waitFor(async () => (await window.text(".command-bar-status"))?.endsWith("Parsing…"), "the line read");
    assert.equal(await submitEnabled(), false);
    assert.equal(await window.script(`return !!document.querySelector(".command-bar-chip.partial");`), true);
    await window.press("ctrl+k");
    await window.press("Return");
    const box = await window.script(`const b = document.querySelector(arguments[0]).getBoundingClientRect();
      return b.top >= 0 && b.bottom <= innerHeight && b.left >= 0 && b.right <= innerWidth;`, tid("command-bar"));
    assert.equal(box, true);
    assert.equal((await line()).length, 10_000);
    assert.equal(tasks().length, 1);
  });

  await t.test("an unknown command says so, keeps the line and stores nothing", async () => {
    await window.press("ctrl+k");
    xdotool("type", "--delay", "15", "/frobnicate now");
    await waitFor(async () => (await line()) === "/frobnicate now", "the command typed");
    await window.press("Return");
    await waitFor(async () => (await message()) === "Unknown command: /frobnicate", "the error");
    assert.match(await window.attribute(".command-bar-message", "class"), /tone-error/);
    assert.equal(await line(), "/frobnicate now");
    assert.equal(tasks().length, 1);
  });

  await t.test("pictures of the bar at 800 × 600 in the light and the dark theme", async () => {
    await resizePage(window, 800, 600);
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await window.press("ctrl+k");
      xdotool("type", "--delay", "10", "!! %work #bug @@Wo");
      await waitFor(() => window.visible(tid("category-popover")), "the category popover");
      await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 300);");
      const picture = Buffer.from(await window.screenshot(), "base64");
      writeFileSync(join(tmpdir(), `morrowly-command-bar-${theme}.png`), picture);
    }
  });
});
