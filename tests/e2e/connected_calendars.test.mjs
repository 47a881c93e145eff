// The connected-calendars page in the real window: a person imports a shared sample calendar
// through the desktop's file chooser and finds its events on the calendar, imports it again
// and is told every event was skipped, picks a picture renamed .ics and loses nothing, drops
// a calendar file on the window, removes every import after confirming, and imports a 50 MB
// file while the window keeps answering and the bar moves. The stores are read back through
// the command line, which the open window answers.
import assert from "node:assert/strict";
import { existsSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { coreCaller, openWindow, pickFile, scratch, tid, waitFor } from "./support/harness.mjs";
import { camera, controls, openSettingsPage, resizePage } from "./support/page.mjs";

const REPO = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
// Read in place: three all-day holidays of 2022.
const SAMPLE = join(REPO, "../shared/data/ics-samples/icalendar/example.ics");
const SAMPLE_TITLES = ["New Year's Day", "Orthodox Christmas", "International Women's Day"];
const NOW = "2022-01-05T10:00:00";
const PAGE = tid("connected-calendars");
const CHOOSER = "Import calendar file";

// The smallest PNG: one transparent pixel.
const PNG = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=",
  "base64",
);

const event = (uid, title, start) =>
  `BEGIN:VEVENT\r\nUID:${uid}\r\nSUMMARY:${title}\r\nDTSTART:${start}\r\nEND:VEVENT\r\n`;

// The samples are read where they lie, beside the repository; a checkout without them skips.
const skip = !existsSync(SAMPLE) && "the shared calendar samples are not beside this checkout";

test("the connected-calendars page in the real window", { skip }, async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  await openSettingsPage(window, "connected-calendars");
  await waitFor(() => window.visible(PAGE), "the connected-calendars page");

  const { click } = controls(window);
  const shoot = camera(window, "connected-calendars");
  const status = () =>
    window.script(
      `const line = document.querySelector(arguments[0]);
       return line && { role: line.getAttribute("role"), tone: line.className, text: line.textContent };`,
      tid("ics-status"),
    );
  const saidAs = (role, text) =>
    waitFor(async () => {
      const line = await status();
      return line?.role === role && line.text === text;
    }, `the ${role} "${text}"`);
  const texts = () =>
    window.script(
      `const read = (id) => document.querySelector('[data-testid="' + id + '"]')?.textContent ?? null;
       return { count: read("ics-count"), last: read("ics-last-import"), choose: read("ics-choose"),
                removeAll: read("ics-remove-all") };`,
    );
  const importThrough = async (path) => {
    await click(PAGE, "Choose .ics file");
    await pickFile(CHOOSER, path);
  };
  const importedTitles = () =>
    cli("tasks.getState")
      .tasks.filter((task) => task.kind === "ics")
      .map((task) => task.title);

  await t.test("a shared sample chosen in the file chooser lands on the calendar", async () => {
    await waitFor(async () => (await texts()).count, "the count line");
    assert.deepEqual(await texts(), {
      count: "No ICS events imported yet",
      last: null,
      choose: "Choose .ics file",
      removeAll: null,
    });
    assert.deepEqual(await status(), { role: "status", tone: "status-line", text: "" });

    await importThrough(SAMPLE);
    await saidAs("status", "Imported 3 ICS events as read-only calendar items.");
    assert.match((await status()).tone, /tone-success/);
    assert.deepEqual(importedTitles(), SAMPLE_TITLES);
    await waitFor(async () => (await texts()).count === "3 read-only ICS events in Morrowly", "the count line");
    assert.equal((await texts()).last, "Last import: Jan 5, 2022, 10:00\u202fAM · 3 added");

    // The calendar's own view of January holds the holidays of that month.
    const january = JSON.stringify(cli("calendar.view", ["month", "2022-01-05", 3]));
    for (const title of ["New Year's Day", "Orthodox Christmas"]) assert.ok(january.includes(title), title);
  });

  await t.test("the same file again adds nothing and says so", async () => {
    await importThrough(SAMPLE);
    await saidAs("status", "Imported 0 ICS events as read-only calendar items. Skipped 3 duplicate or invalid entries.");
    assert.equal(importedTitles().length, 3);
    await waitFor(async () => (await texts()).last === "Last import: Jan 5, 2022, 10:00\u202fAM", "no added count");
  });

  await t.test("a picture renamed .ics is refused and changes nothing", async () => {
    const before = { tasks: cli("tasks.getState"), record: cli("calendarIntegrations.getState") };
    const picture = join(dirs.root, "holidays.ics");
    writeFileSync(picture, PNG);
    await importThrough(picture);
    await saidAs("alert", "Could not read that `.ics` file.");
    assert.match((await status()).tone, /tone-error/);
    assert.deepEqual({ tasks: cli("tasks.getState"), record: cli("calendarIntegrations.getState") }, before);
  });

  await t.test("a calendar file dropped on the window is imported with a note in the corner", async () => {
    // A real drag of a file from the desktop cannot be made under a virtual X server with
    // nothing to drag from, so the page is handed the drop event a desktop drop produces.
    const outcome = await window.script(
      `const transfer = new DataTransfer();
       transfer.items.add(new File([arguments[0]], "team.ics", { type: "text/calendar" }));
       const drop = new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true });
       const over = new DragEvent("dragover", { dataTransfer: transfer, bubbles: true, cancelable: true });
       document.body.dispatchEvent(over);
       document.body.dispatchEvent(drop);
       return { overTaken: over.defaultPrevented, dropTaken: drop.defaultPrevented, at: location.href };`,
      event("team-1", "Kick-off", "20220106T150000Z") + event("team-2", "Retro", "20220107T150000Z"),
    );
    // Both taken by the page, so the web view never replaces the app with the file.
    assert.equal(outcome.overTaken, true);
    assert.equal(outcome.dropTaken, true);
    await waitFor(
      async () =>
        (await window.text(tid("ics-drop-status"))) === "Imported 2 ICS events as read-only calendar items.",
      "the drop's status",
    );
    assert.equal(await window.script("return location.href;"), outcome.at);
    assert.deepEqual(importedTitles(), [...SAMPLE_TITLES, "Kick-off", "Retro"]);
    await waitFor(async () => (await texts()).count === "5 read-only ICS events in Morrowly", "the new count");
    await shoot("drop-note");
  });

  await t.test("pictures of the page in both themes at 800 × 600 and 1280 × 900", async () => {
    await window.click(`${tid("ics-drop-toast")} button`);
    for (const [width, height] of [
      [800, 600],
      [1280, 900],
    ]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await window.script(`document.querySelector(arguments[0]).scrollIntoView({ block: "start" });`, PAGE);
        await shoot(`${width}x${height}-${theme}`);
      }
    }
    cli("settings.setTheme", ["light"]);
  });

  await t.test("Remove all asks first, then removes every import", async () => {
    await click(PAGE, "Remove all ICS imports");
    await waitFor(() => window.visible(tid("ics-confirm")), "the confirmation");
    await shoot("confirm");
    await click(PAGE, "Keep them");
    await waitFor(async () => !(await window.visible(tid("ics-confirm"))), "the confirmation to go");
    assert.equal(importedTitles().length, 5);

    await click(PAGE, "Remove all ICS imports");
    await click(PAGE, "Remove all");
    await saidAs("status", "Removed 5 imported ICS events.");
    assert.deepEqual(importedTitles(), []);
    await waitFor(
      async () => {
        const now = await texts();
        return now.count === "No ICS events imported yet" && now.removeAll === null;
      },
      "the count line and no Remove button",
    );
  });

  await t.test("a 50 MB file: the bar moves, the window answers, one event is added", async () => {
    // One event repeated: every copy after the first is a duplicate, so the store stays small
    // while the whole file is read.
    const copy = event("same", "Standup", "20220105T150000Z");
    const big = join(dirs.root, "big.ics");
    writeFileSync(big, copy.repeat(Math.ceil((50 * 1024 * 1024) / copy.length)));
    await importThrough(big);
    const seen = new Set();
    await waitFor(async () => {
      const bar = await window.attribute(tid("ics-progress"), "aria-valuenow");
      if (bar !== null) seen.add(Number(bar));
      return (await status()).text.startsWith("Imported 1 ICS event as read-only calendar items.");
    }, "the big file's status", 120_000);
    assert.ok([...seen].some((share) => share > 0 && share < 100), `the bar stood at ${[...seen].join(", ")}`);
    assert.equal(importedTitles().length, 1);
    assert.equal((await texts()).choose, "Choose .ics file");
  });
});
