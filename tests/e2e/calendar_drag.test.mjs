// The calendar's time grid under a real pointer (xdotool) on a Monday at 08:00: a block
// moved to another day, made longer by its bottom edge, pressed briefly for its sheet; three
// overlapping tasks; slots marked for a quick-add event; a sidebar task dropped on a slot.
// The stores are read back through the command line, which the open window answers.
import assert from "node:assert/strict";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { coreCaller, openWindow, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { camera, resizePage } from "./support/page.mjs";

const NOW = "2026-12-14T08:00:00"; // a Monday, local wall-clock time
const MON = "2026-12-14";
const WED = "2026-12-16";
const THU = "2026-12-17";
const TUE = "2026-12-15";
// Local times in New York in December are UTC-5.
const at = (day, hhmm) => `${day}T${hhmm}:00.000Z`.replace(/T(\d\d)/, (_, h) => `T${String(Number(h) + 5).padStart(2, "0")}`);

test("dragging on the calendar's time grid in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  cli("settings.setBlockConfigs", [[{ name: "Morning", startMinutes: 360, endMinutes: 720 }]]);
  cli("settings.setCategoryConfigs", [[{ name: "Work", color: "#7c3aed" }, { name: "Home", color: "#16a34a" }]]);
  cli("tasks.addTask", [{ title: "Standup", kind: "event", dueDate: at(MON, "09:00"), endDate: at(MON, "10:00") }]);
  const task = (title) => cli("tasks.getState").tasks.find((x) => x.title === title);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const xid = await window.xid();
  await resizePage(window, 1280, 900);
  await window.navigate("morrowly://app/calendar");
  await waitFor(() => window.visible(tid("time-grid")), "the week's time grid");

  // Where the page lies inside the X window, found from one pointer move the page hears.
  await window.script(
    `window.__lastPointer = null;
     window.addEventListener("pointermove", (e) => { window.__lastPointer = [e.clientX, e.clientY]; }, { capture: true });`,
  );
  xdotool("mousemove", "--window", xid, "299", "299");
  xdotool("mousemove", "--window", xid, "300", "300");
  const [px, py] = await waitFor(() => window.script("return window.__lastPointer;"), "the pointer seen by the page");
  const pointTo = ({ x, y }) => xdotool("mousemove", "--window", xid, String(Math.round(x + 300 - px)), String(Math.round(y + 300 - py)));
  /** A pressed pointer carried to `to` in small steps, as a hand moves it. */
  const glide = async (from, to, steps = 8) => {
    for (let i = 1; i <= steps; i++) {
      pointTo({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
      await sleep(16);
    }
  };

  /** Scrolls the grid so `minute` of `day` sits just under its pinned header, one column from the gutter. */
  const scrollTo = (minute, day = MON) =>
    window.script(`const s = document.querySelector('${tid("time-grid")}');
      const slot = s.querySelector('[data-drop-day="${day}"][data-drop-minute="${minute}"]').getBoundingClientRect();
      const head = s.querySelector(".grid-head").getBoundingClientRect();
      s.scrollTop += slot.top - head.bottom;
      s.scrollLeft += slot.left - (s.getBoundingClientRect().left + 74 + slot.width);`);
  const slotPoint = (day, minute) =>
    window.script(
      `const r = document.querySelector('[data-drop-kind="timed"][data-drop-day="${day}"][data-drop-minute="${minute}"]').getBoundingClientRect();
       return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`,
    );
  const blockBox = (title) =>
    window.script(
      `const b = [...document.querySelectorAll('${tid("grid-block")}')].find((e) => e.querySelector(".grid-block-title").textContent === arguments[0]);
       if (!b) return null;
       const r = b.getBoundingClientRect();
       return { x: r.left + r.width / 2, y: r.top + r.height / 2, top: r.top, bottom: r.bottom, day: b.closest(".grid-day").dataset.day };`,
      title,
    );

  const shoot = camera(window, "calendar-drag");

  await t.test("a task from 09:00 to 10:00 is a block on Monday", async () => {
    await scrollTo(540);
    const box = await waitFor(() => blockBox("Standup"), "the Standup block");
    assert.equal(box.day, MON);
    const nine = await slotPoint(MON, 540);
    const ten = await slotPoint(MON, 600);
    assert.ok(Math.abs(box.top - (nine.y - 14)) <= 2 && Math.abs(box.bottom - (ten.y - 14)) <= 2, "spans 09:00 to 10:00");
  });

  await t.test("held past 110 ms and dragged to Wednesday 14:00 it moves there and keeps its hour", async () => {
    const box = await blockBox("Standup");
    const target = await slotPoint(WED, 840);
    pointTo(box);
    xdotool("mousedown", "1");
    await sleep(250);
    await glide(box, target);
    await waitFor(() => window.visible(tid("grid-follower")), "the block under the pointer");
    await waitFor(async () => (await window.text(".grid-preview"))?.includes("2:00 PM"), "the preview at 2:00 PM");
    xdotool("mouseup", "1");
    await waitFor(() => task("Standup").dueDate === at(WED, "14:00"), "due Wednesday 14:00");
    assert.equal(task("Standup").endDate, at(WED, "15:00"));
    await waitFor(async () => (await blockBox("Standup"))?.day === WED, "the block on Wednesday");
  });

  await t.test("its bottom edge dragged down to 16:30 makes it end at 16:30", async () => {
    await waitFor(async () => !(await window.visible(tid("grid-follower"))), "the drag over");
    await sleep(600); // the spring settles
    await scrollTo(780);
    const box = await blockBox("Standup");
    const edge = { x: box.x, y: box.bottom - 3 };
    const target = await slotPoint(WED, 975);
    pointTo(edge);
    xdotool("mousedown", "1");
    await glide(edge, target);
    await waitFor(async () => (await window.text(".grid-preview"))?.includes("4:30 PM"), "the preview to 4:30 PM");
    xdotool("mouseup", "1");
    await waitFor(() => task("Standup").endDate === at(WED, "16:30"), "the end at 16:30");
    assert.equal(task("Standup").dueDate, at(WED, "14:00"));
  });

  await t.test("a short press opens the task's sheet and changes nothing", async () => {
    await waitFor(async () => !(await window.visible(tid("grid-follower"))), "the drag over");
    await sleep(600);
    const before = task("Standup");
    const box = await blockBox("Standup");
    pointTo(box);
    xdotool("mousedown", "1");
    await sleep(30);
    xdotool("mouseup", "1");
    await waitFor(() => window.visible('[role="dialog"]'), "the task sheet");
    assert.match(await window.text('[role="dialog"]'), /Standup/);
    assert.deepEqual(task("Standup"), before);
    await window.press("Escape");
    await waitFor(async () => !(await window.visible('[role="dialog"]')), "the sheet closed");
  });

  await t.test("three tasks from 09:00 to 10:00 on one day give two blocks and +1 more", async () => {
    for (const title of ["Alpha", "Beta", "Gamma"]) {
      cli("tasks.addTask", [{ title, kind: "event", dueDate: at(THU, "09:00"), endDate: at(THU, "10:00") }]);
    }
    const shown = () =>
      window.script(`const day = document.querySelector('.grid-day[data-day="${THU}"]');
        return { blocks: day.querySelectorAll('${tid("grid-block")}').length, more: day.querySelector(".grid-hidden")?.textContent ?? null };`);
    await waitFor(async () => (await shown()).more === "+1 more", "+1 more on Thursday");
    assert.deepEqual(await shown(), { blocks: 2, more: "+1 more" });
  });

  await t.test("marking 09:00 to 09:45 on Monday opens the quick add, which adds the event", async () => {
    await scrollTo(540);
    const from = await slotPoint(MON, 540);
    const to = await slotPoint(MON, 585);
    pointTo(from);
    xdotool("mousedown", "1");
    await glide(from, to, 4);
    xdotool("mouseup", "1");
    await waitFor(() => window.visible(tid("quick-add")), "the quick-add popover");
    assert.equal(await window.text(".quick-add-summary"), "Mon · 9–10 AM · 1 hr");
    assert.equal(await window.attribute('.quick-add-swatch[aria-label="Work"]', "aria-pressed"), "true");
    await waitFor(() => window.script("return document.activeElement?.classList.contains('quick-add-title');"), "the title focused");
    xdotool("type", "--delay", "15", "Planning");
    await waitFor(async () => (await window.script("return document.querySelector('.quick-add-title').value;")) === "Planning", "the title typed");
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await shoot(`quick-add-1280x900-${theme}`);
    }
    cli("settings.setTheme", ["light"]);
    await window.script(`[...document.querySelectorAll('${tid("quick-add")} button')].find((b) => b.textContent === "Quick Add").setAttribute("data-e2e-target", "");`);
    await window.click("[data-e2e-target]");
    await waitFor(() => task("Planning"), "the event stored");
    const added = task("Planning");
    assert.deepEqual([added.kind, added.dueDate, added.endDate, added.category], ["event", at(MON, "09:00"), at(MON, "10:00"), "Work"]);
    await waitFor(async () => !(await window.visible(tid("quick-add"))), "the popover closed");
  });

  await t.test("a sidebar task dropped on Tuesday 11:00 gets that time and an hour", async () => {
    cli("tasks.addTask", [{ title: "Call the bank", block: "Morning" }]);
    const row = await waitFor(
      () =>
        window.script(`const r = [...document.querySelectorAll(".sidebar-task")].find((e) => e.textContent.includes("Call the bank"));
          if (!r) return null;
          const b = r.getBoundingClientRect();
          return { x: b.left + b.width / 2, y: b.top + b.height / 2 };`),
      "the task in the sidebar",
    );
    const target = await slotPoint(TUE, 660);
    pointTo(row);
    xdotool("mousedown", "1");
    await glide(row, target, 12);
    await waitFor(
      () => window.script(`return document.querySelector('[data-drop-highlight]')?.dataset.dropMinute === "660";`),
      "the slot highlighted",
    );
    const card = await waitFor(() => window.text(tid("sidebar-task-ghost")), "the carried-task card");
    assert.equal(card, "NO PRIORITYNo timeCall the bank");
    xdotool("mouseup", "1");
    await waitFor(() => task("Call the bank").dueDate === at(TUE, "11:00"), "due Tuesday 11:00");
    assert.equal(task("Call the bank").endDate, at(TUE, "12:00"));
    await waitFor(() => cli("taskFocus.getState").isPointerDragging === false, "the carry over");
    assert.equal(await window.script("return document.querySelectorAll('[data-drop-highlight]').length;"), 0);
  });

  await t.test("pictures of the week and of a drag in flight, both themes, two sizes", async () => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await shoot(`week-${width}x${height}-${theme}`);
        await scrollTo(780, WED);
        const box = await blockBox("Standup");
        const home = await slotPoint(WED, 840);
        const away = await slotPoint(THU, 900);
        pointTo(box);
        xdotool("mousedown", "1");
        await sleep(250);
        await glide(box, away, 4);
        await waitFor(async () => (await window.text(".grid-preview"))?.includes("3:00 PM"), "the preview on Thursday");
        await shoot(`drag-${width}x${height}-${theme}`);
        // Back on its own slot: the release writes the schedule it had.
        await glide(away, home, 4);
        await waitFor(async () => (await window.text(".grid-preview"))?.includes("2:00 PM"), "the preview back home");
        xdotool("mouseup", "1");
        await waitFor(async () => !(await window.visible(tid("grid-follower"))), "the drag over");
        assert.equal(task("Standup").dueDate, at(WED, "14:00"));
        assert.equal(task("Standup").endDate, at(WED, "16:30"));
      }
    }
    cli("settings.setTheme", ["light"]);
  });
});
