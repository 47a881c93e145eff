// The sidebar task panel in the real window: on home it lists the current block's tasks,
// a click focuses one, its menu deletes one, on the task screens it lists today's, and a
// row carried with a real pointer reaches the focus store (and the focus card when the
// home screen has one). The stores are read back through the command line, which the
// open window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { coreCaller, openWindow, rightClick, scratch, tid, waitFor } from "./support/harness.mjs";
import { resizePage } from "./support/page.mjs";

// 09:30 on a Wednesday in New York: inside Morning.
const NOW = "2026-03-04T14:30:00.000Z";
const BLOCKS = [
  { name: "Morning", startMinutes: 360, endMinutes: 720 },
  { name: "Evening", startMinutes: 1080, endMinutes: 1320 },
];
const TASKS = [
  {
    title: "Write report",
    kind: "event",
    block: "Morning",
    category: "Work",
    dueDate: "2026-03-04T15:00:00.000Z",
    endDate: "2026-03-04T16:30:00.000Z",
  },
  { title: "Review pull request", block: "Morning", dueDate: "2026-03-04T16:00:00.000Z" },
  { title: "Call the bank", block: "Morning" },
  { title: "Read a chapter", block: "Evening", dueDate: "2026-03-04T23:00:00.000Z" },
];

const PANEL = tid("sidebar-tasks");

/** The panel as a person sees it: its heading, its count and its rows' titles. */
const panel = (window) =>
  window.script(
    `const root = document.querySelector(arguments[0]);
     if (!root) return null;
     return {
       scope: root.querySelector(".sidebar-tasks-scope")?.textContent ?? null,
       count: root.querySelector(".sidebar-tasks-count")?.textContent ?? null,
       rows: [...root.querySelectorAll(".sidebar-task-title")].map((t) => t.textContent),
     };`,
    PANEL,
  );

/** The centre of a row in window pixels, found by its title. */
const rowCentre = (window, title) =>
  window.script(
    `const row = [...document.querySelectorAll(".sidebar-task")].find((r) => r.querySelector(".sidebar-task-title").textContent === arguments[0]);
     if (!row) return null;
     row.scrollIntoView({ block: "nearest" });
     const box = row.getBoundingClientRect();
     return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };`,
    title,
  );

const pointer = (actions) => [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }];
const moveTo = ({ x, y }, duration = 0) => ({ type: "pointerMove", origin: "viewport", x, y, duration });

test("the sidebar task panel in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  cli("settings.setBlockConfigs", [BLOCKS]);
  cli("settings.setCategoryConfigs", [[{ name: "Work", color: "#7c3aed" }]]);
  for (const task of TASKS) cli("tasks.addTask", [task]);
  const idOf = (title) => cli("tasks.getState").tasks.find((task) => task.title === title)?.id;

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  // Wide enough for the expanded sidebar, which shows the panel with labels.
  await resizePage(window, 1100, 760);

  await t.test("on home it lists the current block's tasks with the active count", async () => {
    const shown = await waitFor(async () => {
      const now = await panel(window);
      return now?.rows.length === 3 && now;
    }, "the block's three tasks");
    assert.deepEqual(shown, {
      scope: "Morning",
      count: "3 active",
      rows: ["Write report", "Review pull request", "Call the bank"],
    });
    const detail = await window.text(`${PANEL} .sidebar-task-detail`);
    assert.equal(detail, "Work·2 hr");
  });

  await t.test("clicking a row makes it the focused task", async () => {
    const id = idOf("Review pull request");
    const centre = await rowCentre(window, "Review pull request");
    await window.actions(pointer([moveTo(centre), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]));
    await waitFor(() => cli("taskFocus.getState").focusedTaskId === id, "the clicked task focused");
    await waitFor(
      async () => (await window.attribute(`.sidebar-task[data-task-id="${id}"]`, "data-focused")) === "true",
      "the row marked focused",
    );
    assert.equal(await window.text(`.sidebar-task[data-task-id="${id}"] .sidebar-task-chip`), "Focus");
    const state = cli("taskFocus.getState");
    assert.equal(state.isPointerDragging, false, "a click leaves no drag behind");
  });

  await t.test("Delete in a row's context menu removes the task from the store", async () => {
    const id = idOf("Call the bank");
    const centre = await rowCentre(window, "Call the bank");
    await rightClick(window, centre);
    await waitFor(() => window.visible('[role="menu"]'), "the context menu");
    const labels = await window.script(`return [...document.querySelectorAll('[role="menuitem"]')].map((m) => m.textContent);`);
    assert.deepEqual(labels, ["Edit task", "Delete"]);
    await window.script(
      `[...document.querySelectorAll('[role="menuitem"]')].find((m) => m.textContent === "Delete").setAttribute("data-e2e-target", "");`,
    );
    await window.click("[data-e2e-target]");
    await waitFor(() => !idOf("Call the bank"), "the task gone from the store");
    assert.ok(cli("tasks.getState").pendingDeletedIds.includes(id));
    await waitFor(async () => (await panel(window))?.rows.length === 2, "the row gone");
    assert.equal((await panel(window)).count, "2 active");
  });

  await t.test("a row carried with the pointer starts and ends a focus drag", async () => {
    const id = idOf("Write report");
    const from = await rowCentre(window, "Write report");
    const card = await window.script(
      `const card = document.querySelector(arguments[0]);
       if (!card) return null;
       const box = card.getBoundingClientRect();
       return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };`,
      tid("focus-card"),
    );
    const to = card ?? { x: from.x + 400, y: from.y };
    await window.actions(pointer([moveTo(from), { type: "pointerDown", button: 0 }, moveTo({ x: from.x + 40, y: from.y + 10 }, 100)]));
    const carrying = await waitFor(() => {
      const state = cli("taskFocus.getState");
      return state.isPointerDragging && state;
    }, "the drag to start");
    assert.equal(carrying.draggedTaskId, id);
    assert.equal(carrying.taskDragIntent, "focus");
    await waitFor(() => window.visible(`${tid("sidebar-task-ghost")}[data-lifted="true"]`), "the ghost under the pointer");

    await window.actions(pointer([moveTo(to, 200), { type: "pointerUp", button: 0 }]));
    await window.releaseActions();
    const after = await waitFor(() => {
      const state = cli("taskFocus.getState");
      return !state.isPointerDragging && state;
    }, "the drag to end");
    assert.equal(after.draggedTaskId, null);
    if (card) assert.equal(after.focusedTaskId, id, "dropped on the focus card, the task is focused");
    assert.equal(await window.visible(tid("sidebar-task-ghost")), false);
  });

  await t.test("pictures of the panel in the light and the dark theme", async () => {
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 300);");
      writeFileSync(join(tmpdir(), `morrowly-sidebar-tasks-${theme}.png`), Buffer.from(await window.screenshot(), "base64"));
    }
    cli("settings.setTheme", ["light"]);
  });

  await t.test("on the task screens the panel is headed Today and starts no drag", async () => {
    await window.click('a.nav-item[data-path="/tasks"]');
    await waitFor(async () => (await panel(window))?.scope === "Today", "the panel headed Today");
    // Today's tasks, whatever their block: the evening one is due today too.
    assert.ok((await panel(window)).rows.includes("Read a chapter"));
    assert.equal(await window.attribute(".sidebar-task", "data-draggable"), "false");
    const centre = await rowCentre(window, "Read a chapter");
    await window.actions(pointer([moveTo(centre), { type: "pointerDown", button: 0 }, moveTo({ x: centre.x + 60, y: centre.y }, 100)]));
    assert.equal(cli("taskFocus.getState").isPointerDragging, false);
    await window.actions(pointer([{ type: "pointerUp", button: 0 }]));
    await window.releaseActions();
    // The press did reach the row: released on it, it is a click that focuses the task.
    const id = idOf("Read a chapter");
    await waitFor(() => cli("taskFocus.getState").focusedTaskId === id, "the pressed task focused");
  });
});
