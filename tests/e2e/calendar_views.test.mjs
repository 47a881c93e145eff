// The calendar page in the real window on Tuesday 4 March 2025: the address's day (and an
// impossible one), the five views and their titles, moving by view, the month grid with a
// crowded day and a month of 200 tasks on one day, the day list, and an item's menu and
// sheet writing to the real task store.
import assert from "node:assert/strict";
import { join } from "node:path";
import { test } from "node:test";
import { coreCaller, MARK_BUTTON, openWindow, scratch, settled, tid, waitFor } from "./support/harness.mjs";
import { camera, resizePage } from "./support/page.mjs";

const NOW = "2025-03-04T10:00:00";
const PAGE = tid("screen-calendar");
const MONTH = tid("calendar-month");
const SHEET = '[role="dialog"]';

/** A stored task record due on `day` at `time` (New York, winter time). */
const record = (id, title, day, time, extra = {}) => ({
  id,
  title,
  dueDate: new Date(`${day}T${time}:00-05:00`).toISOString(),
  done: false,
  kind: "task",
  tags: [],
  children_tasks: [],
  createdAt: "2025-03-01T12:00:00.000Z",
  updatedAt: "2025-03-01T12:00:00.000Z",
  ...extra,
});

function seedTasks() {
  const crowded = ["08:00", "09:30", "11:00", "14:00", "23:59"].map((time, i) =>
    record(`busy-${i + 1}`, `Busy ${i + 1}`, "2025-03-05", time, i === 0 ? { description: "Bring notes\n  \nPrint slides", priority: "high", tags: ["work"] } : {}),
  );
  const flood = Array.from({ length: 200 }, (_, i) =>
    record(`flood-${String(i).padStart(3, "0")}`, `Flood ${i + 1}`, "2025-04-15", `${String(8 + Math.floor(i / 20)).padStart(2, "0")}:${String((i % 4) * 15).padStart(2, "0")}`),
  );
  const today = [record("today-1", "Call the bank", "2025-03-04", "09:00", { critical: true, endDate: new Date("2025-03-04T10:00:00-05:00").toISOString() })];
  return { state: { tasks: [...crowded, ...flood, ...today], pendingDeletedIds: [], lastPulledAt: null }, version: 0 };
}

test("the calendar page in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  cli("storage.setItem", ["morrowly-tasks", JSON.stringify(seedTasks())]);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");

  const title = () => window.attribute("#calendar-title", "aria-label");
  const search = () => window.script("return location.search;");
  const titled = (text) => waitFor(async () => (await title()) === text, `the title "${text}"`);
  const click = async (scope, name) => {
    await waitFor(() => window.script(MARK_BUTTON, scope, name), `the button "${name}"`);
    await settled(window);
    await window.click("[data-e2e-target]");
  };
  const go = async (address) => {
    await window.navigate(`morrowly://app${address}`);
    await waitFor(() => window.visible(PAGE), "the calendar page");
  };
  /** A real primary press at the middle of the element. */
  const press = async (selector) => {
    const [x, y] = await window.script(
      `const box = document.querySelector(arguments[0]).getBoundingClientRect();
       return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];`,
      selector,
    );
    await window.actions([
      {
        type: "pointer",
        id: "mouse",
        parameters: { pointerType: "mouse" },
        actions: [{ type: "pointerMove", origin: "viewport", x, y }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }],
      },
    ]);
    await window.releaseActions();
  };
  const cellText = (day) =>
    window.script(
      `const cell = document.querySelector('${MONTH} [data-day="' + arguments[0] + '"]');
       return cell && { items: [...cell.querySelectorAll(".calendar-compact-title")].map((e) => e.textContent),
                        more: cell.querySelector(".calendar-month-more")?.textContent ?? null,
                        outside: cell.hasAttribute("data-outside"), today: cell.hasAttribute("data-today"),
                        drop: cell.dataset.dropKind + " " + cell.dataset.dropDay };`,
      day,
    );

  await t.test("an impossible day in the address shows this week and leaves the address as it was", async () => {
    await go("/calendar?day=2025-02-30");
    await titled("Week 10 · 3 Mar–9 Mar 2025");
    await click(PAGE, "Today");
    await new Promise((settle) => setTimeout(settle, 300));
    assert.equal(await search(), "?day=2025-02-30");
  });

  await t.test("the switcher's five views, each with its title, on the address's day", async () => {
    await go("/calendar?day=2025-03-31");
    const labels = await window.script(`return [...document.querySelectorAll(".calendar-switcher button")].map((b) => b.textContent);`);
    assert.deepEqual(labels, ["Grid", "Week", "Day", "3 days", "Custom"]);
    for (const [label, expected] of [
      ["Grid", "March 2025"],
      ["Day", "Monday, 31 March 2025"],
      ["3 days", "31 Mar – 2 Apr 2025"],
      ["Custom", "31 Mar – 6 Apr 2025"],
      ["Week", "Week 14 · 31 Mar–6 Apr 2025"],
    ]) {
      await click(PAGE, label);
      await titled(expected);
    }
    await click(PAGE, "Custom");
    // Typed as a person types: the field's own input event with the new text.
    const typeCount = (text) =>
      window.script(
        `const field = document.querySelector('input[aria-label="Custom day count"]');
         Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, arguments[0]);
         field.dispatchEvent(new Event("input", { bubbles: true }));`,
        text,
      );
    await waitFor(() => window.visible('input[aria-label="Custom day count"]'), "the Days field");
    await typeCount("20");
    await titled("31 Mar – 13 Apr 2025");
    await typeCount("3");
    await titled("31 Mar – 2 Apr 2025");
    await typeCount("three");
    await new Promise((settle) => setTimeout(settle, 300));
    assert.equal(await title(), "31 Mar – 2 Apr 2025");
    assert.equal(await search(), "?day=2025-03-31");
  });

  await t.test("moving by view replaces the address's day", async () => {
    await go("/calendar?day=2025-03-31");
    await click(PAGE, "Grid");
    await titled("March 2025");
    await click(PAGE, "Previous");
    await titled("February 2025");
    assert.equal(await search(), "?day=2025-02-01");
    const length = await window.script("return history.length;");
    await click(PAGE, "Next");
    await titled("March 2025");
    await click(PAGE, "Day");
    await titled("Saturday, 1 March 2025");
    await click(PAGE, "Next");
    await titled("Sunday, 2 March 2025");
    await click(PAGE, "Today");
    await titled("Tuesday, 4 March 2025");
    assert.equal(await search(), "?day=2025-03-04");
    assert.equal(await window.script("return history.length;"), length);
  });

  await t.test("the date picker shows the current day's month and makes a picked day current", async () => {
    await go("/calendar?day=2025-03-04");
    await click(PAGE, "Date picker");
    const picker = ".calendar-date-panel";
    await waitFor(() => window.visible(`${picker} [data-day="2025-03-04"][data-today][data-chosen]`), "the picker on March");
    assert.equal(await window.text(".calendar-date-title"), "March 2025");
    await click(picker, "Next month");
    await waitFor(async () => (await window.text(".calendar-date-title")) === "April 2025", "April in the picker");
    await window.click(`${picker} [data-day="2025-04-10"]`);
    await titled("Week 15 · 7 Apr–13 Apr 2025");
    assert.equal(await search(), "?day=2025-04-10");
    await waitFor(async () => !(await window.visible(picker)), "the picker to close");
  });

  await t.test("the month grid: 42 cells, a crowded day shows three and +2 more, today ringed", async () => {
    await go("/calendar?day=2025-03-04");
    await click(PAGE, "Grid");
    await waitFor(() => window.visible(MONTH), "the month grid");
    assert.equal(await window.script(`return document.querySelectorAll('${MONTH} [data-drop-kind="all-day"]').length;`), 42);
    assert.deepEqual(await cellText("2025-03-05"), {
      items: ["Busy 1", "Busy 2", "Busy 3"],
      more: "+2 more",
      outside: false,
      today: false,
      drop: "all-day 2025-03-05",
    });
    assert.deepEqual(await cellText("2025-03-04"), { items: ["Call the bank"], more: null, outside: false, today: true, drop: "all-day 2025-03-04" });
    const first = await cellText("2025-02-24");
    assert.equal(first.outside, true);
    assert.equal(await window.text(`${MONTH} [data-day="2025-03-10"] .calendar-month-empty`), "—");
  });

  await t.test("a month with 200 tasks on one day draws them as three and +197 more", async () => {
    // From the press of "Next" to the first frame that shows the new month.
    const paint = () =>
      window.asyncScript(
        `const done = arguments[0];
         const before = document.querySelector('${MONTH}');
         const next = [...document.querySelectorAll("button")].find((b) => b.getAttribute("aria-label") === "Next");
         const start = performance.now();
         next.click();
         const look = () => {
           const grid = [...document.querySelectorAll('${MONTH}')].find((g) => g !== before);
           if (grid) requestAnimationFrame(() => done(performance.now() - start));
           else requestAnimationFrame(look);
         };
         look();`,
      );
    await click(PAGE, "Next");
    await titled("April 2025");
    const april = await cellText("2025-04-15");
    assert.equal(april.more, "+197 more");
    // Earlier times first: the three 8:00 tasks, in list order.
    assert.deepEqual(april.items, ["Flood 1", "Flood 5", "Flood 9"]);

    const timings = [];
    for (let round = 0; round < 3; round++) {
      await click(PAGE, "Previous");
      await titled("March 2025");
      timings.push(await paint());
      await titled("April 2025");
    }
    t.diagnostic(`month view, 200 tasks on one day: first paint after "Next" ${timings.map((ms) => ms.toFixed(0)).join(", ")} ms`);
  });

  await t.test("the day list: a click on a cell opens its day with its count and cards", async () => {
    await go("/calendar?day=2025-03-04");
    await click(PAGE, "Grid");
    await waitFor(() => window.visible(MONTH), "the month grid");
    await press(`${MONTH} [data-day="2025-03-05"] .calendar-month-more`);
    await titled("Wednesday, 5 March 2025");
    const DAY = '.calendar-body-layer[data-span="2025-03-05 2025-03-05"]';
    assert.equal(await window.text(`${DAY} .calendar-day-count-line`), "5 due items");
    const cards = await window.script(`return [...document.querySelectorAll('${DAY} .calendar-card-title')].map((e) => e.textContent);`);
    assert.deepEqual(cards, ["Busy 1", "Busy 2", "Busy 3", "Busy 4", "Busy 5"]);
    const first = await window.script(
      `const card = document.querySelector('${DAY} .calendar-card');
       return { badge: card.querySelector(".calendar-card-badge")?.textContent,
                lines: [...card.querySelectorAll(".calendar-card-lines li")].map((e) => e.textContent),
                chips: [...card.querySelectorAll(".calendar-card-chip")].map((e) => e.textContent.replace(/\\s/g, " ")) };`,
    );
    assert.deepEqual(first, { badge: "HIGH PRIORITY", lines: ["Bring notes", "Print slides"], chips: ["Mar 5, 2025, 8:00 AM", "#work"] });
    assert.equal(await window.attribute(`${DAY} ${tid("calendar-day-list")}`, "data-drop-day"), "2025-03-05");
    await click(PAGE, "Next");
    const NEXT = '.calendar-body-layer[data-span="2025-03-06 2025-03-06"]';
    await waitFor(() => window.visible(NEXT), "the next day");
    assert.equal(await window.text(`${NEXT} .calendar-day-empty`), "Nothing due");
    assert.equal(await window.text(`${NEXT} .calendar-day-count-line`), "0 due items");
  });

  await t.test("an item's menu marks it done; its sheet toggles it back and opens the editor", async () => {
    await go("/calendar?day=2025-03-05");
    await click(PAGE, "Day");
    await waitFor(() => window.visible('.calendar-card[data-task-id="busy-1"]'), "the cards");
    const done = () => cli("tasks.getState").tasks.find((task) => task.id === "busy-1").done;

    await window.script(
      `const card = document.querySelector('.calendar-card[data-task-id="busy-1"]');
       const box = card.getBoundingClientRect();
       card.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, button: 2,
         clientX: box.x + 40, clientY: box.y + box.height / 2 }));`,
    );
    await waitFor(() => window.visible('[role="menu"]'), "the context menu");
    const entries = await window.script(`return [...document.querySelectorAll('[role="menuitem"]')].map((i) => i.textContent);`);
    assert.deepEqual(entries, ["Edit task…", "Mark done", "Duplicate task", "Delete"]);
    // The menu takes the focus on its first entry; the second is "Mark done".
    await window.press("Down");
    await window.press("Return");
    await waitFor(() => done(), "the task marked done in the store");
    await waitFor(() => window.visible('.calendar-card[data-task-id="busy-1"][data-done]'), "the card drawn done");

    await window.click('.calendar-card[data-task-id="busy-1"]');
    await waitFor(async () => (await window.text(`${SHEET} .sheet-title`)) === "Busy 1", "the sheet");
    // The sheet opens on the card's title; its lines come with the core's answer.
    const sheetText = async () => (await window.text(tid("calendar-task-sheet"))).replace(/\s/g, " ");
    await waitFor(async () => (await sheetText()).startsWith("Completed"), "the sheet's body");
    const sheet = await sheetText();
    assert.match(sheet, /^Completed · Due Mar 5, 2025, 8:00 AM/);
    assert.match(sheet, /Priority: High/);
    await click(SHEET, "Toggle done");
    await waitFor(() => done() === false, "the task open again in the store");
    await waitFor(async () => !(await window.visible(SHEET)), "the sheet to close");

    await window.click('.calendar-card[data-task-id="busy-1"]');
    await waitFor(async () => (await window.text(`${SHEET} .sheet-title`)) === "Busy 1", "the sheet again");
    await click(SHEET, "Edit");
    await waitFor(() => window.script(`return [...document.querySelectorAll('[role="dialog"]')].some((d) => d.getAttribute("aria-label") === "Edit task");`), "the editor");
    await window.press("Escape");
  });

  await t.test("pictures of the month, week and day views in both themes at 800 × 600 and 1280 × 900", async () => {
    await go("/calendar?day=2025-03-05");
    const shoot = camera(window, "calendar", { waitMs: 700 });
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        for (const [label, view] of [["Grid", "month"], ["Week", "week"], ["Day", "day"]]) {
          await click(PAGE, label);
          await waitFor(() => window.visible(`.calendar-body-layer[data-view="${view}"]`), `the ${view} view`);
          await shoot(`${view}-${width}x${height}-${theme}`);
        }
      }
    }
  });
});
