// The task list screens in the real window, over a folder holding 10,000 tasks as a
// long-time user's does, plus a few tagged "demo" that the search narrows the list to: a
// daily stretch finished twice today stacks into one entry; the rail groups by block and
// by category; a row's context menu deletes its task from the store; a category added on
// the overview opens its page. The 10,000 tasks scroll to the end with only a screenful
// of rows in the page.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { seedTasks } from "../../benchmarks/interaction/seed.mjs";
import { MARK_BUTTON, binary, openWindow, rightClick, scratch, settled, tid, waitFor, xdotool } from "./support/harness.mjs";
import { camera, resizePage } from "./support/page.mjs";

// 09:00 on a Wednesday, local wall-clock time.
const NOW = "2026-03-04T09:00:00";
const LIST = "[data-testid=task-list-body]";
const SCROLLER = ".content-inner";

// In the page: the drawn sections as "label | count", top to bottom.
const SECTIONS = `return [...document.querySelectorAll(".list-section")]
  .map((s) => s.querySelector(".section-label").textContent + " | " + s.querySelector(".section-count").textContent);`;

test("the task list screens in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  // Store answers carry all 10,000 tasks: more than the harness's caller takes in.
  const cli = (method, params = []) => {
    const run = spawnSync(binary, ["--data-dir", dirs.data, "call", method, JSON.stringify(params)], {
      encoding: "utf8",
      env: dirs.env,
      maxBuffer: 256 * 1024 * 1024,
    });
    if (run.status !== 0) throw new Error(`${method} exited ${run.status}: ${run.stderr}`);
    return JSON.parse(run.stdout);
  };

  // Before the window opens, the command line writes the folder itself.
  seedTasks(dirs, 10_000, "2026-03-04");
  const add = (task) => cli("tasks.addTask", [{ tags: ["demo"], ...task }]);
  add({ title: "Stretch", dueDate: "2026-03-04T14:00:00.000Z", recurrence: { frequency: "daily", interval: 1 }, block: "Morning", category: "Health" });
  const running = () => cli("tasks.getState").tasks.find((task) => task.title === "Stretch" && !task.done);
  cli("tasks.toggleTask", [running().id]);
  cli("tasks.toggleTask", [running().id]);
  add({ title: "Write report", block: "Morning", category: "Work", priority: "high" });
  add({ title: "Gym session", block: "Evening", category: "Fitness" });
  add({ title: "Call mom" });

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen", 60_000);
  const mark = (scope, name) => waitFor(() => window.script(MARK_BUTTON, scope, name), `the button "${name}"`);
  const click = async (scope, name) => {
    await mark(scope, name);
    await settled(window);
    await window.click("[data-e2e-target]");
  };
  const rows = () => window.script(`return [...document.querySelectorAll("${LIST} .task-row .row-title")].map((r) => r.textContent);`);
  const search = (text) =>
    window.script(
      `const input = document.querySelector('input[aria-label="Search tasks by title, category, or tags"]');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[0]);
       input.dispatchEvent(new Event("input", { bubbles: true }));`,
      text,
    );
  const openTasks = async () => {
    await window.navigate("morrowly://app/tasks");
    await waitFor(() => window.visible(`${LIST} .task-row`), "the list's first rows", 60_000);
  };

  const shoot = camera(window, "tasks");

  await t.test("10,000 tasks open and scroll to the end with only a screenful of rows drawn", async () => {
    await openTasks();
    const count = Number(await window.attribute(LIST, "data-item-count"));
    assert.ok(count > 10_000, `${count} items`);
    // In the page: four screens at a time, counting the items in the page at every change;
    // each call scrolls for a second at most, so that no call outlasts the driver's patience.
    // Timers, not frames: an unfocused window may stop drawing frames.
    await window.script(
      `const list = document.querySelector("${LIST}");
       window.__most = 0;
       const count = () => { window.__most = Math.max(window.__most, list.querySelectorAll(".list-item").length); };
       new MutationObserver(count).observe(list, { childList: true, subtree: true });
       count();`,
    );
    const scrollAWhile = `const done = arguments[0];
       const s = document.querySelector("${SCROLLER}");
       const until = performance.now() + 1000;
       const step = () => {
         const atEnd = s.scrollTop + s.clientHeight >= s.scrollHeight - 1;
         if (atEnd || performance.now() > until) { done(atEnd); return; }
         s.scrollTop += 4 * s.clientHeight;
         setTimeout(step, 16);
       };
       step();`;
    while (!(await window.asyncScript(scrollAWhile)));
    const most = await window.script("return window.__most;");
    assert.ok(most < 60, `${most} items drawn at once`);
    // The last item arrives and is drawn.
    await waitFor(
      () => window.script(`return !!document.querySelector('${LIST} .list-item[data-index="${count - 1}"] .task-row');`),
      "the last row",
    );
  });

  await t.test("a daily task finished twice today is one stack that opens into its three tasks", async () => {
    await openTasks();
    await search("demo");
    const link = "Repeating · 1 upcoming · 2 done · show all";
    await waitFor(async () => (await window.text(`${LIST} .stack-link`)) === link, "the stack's link");
    assert.deepEqual(await rows(), ["Stretch", "Call mom", "Gym session", "Write report"]);
    assert.deepEqual(await window.script(SECTIONS), ["All tasks | 4 series · 6 occurrences"]);
    assert.equal(await window.attribute(`${LIST} .stack-badge`, "aria-label"), "3 occurrences in this repeating series");

    await shoot("stack-closed-light");
    await click(LIST, link);
    await waitFor(async () => (await rows()).filter((r) => r === "Stretch").length === 3, "the stack's three rows");
    assert.equal(await window.text(`${LIST} .stack-link`), "Collapse series");
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await shoot(`stack-open-${theme}`);
    }
  });

  await t.test("the rail groups by block and by category, each section with its count", async () => {
    await click(".side-rail", "By block");
    await waitFor(async () => (await window.script(SECTIONS)).length === 3, "the block sections");
    assert.deepEqual(await window.script(SECTIONS), [
      "Evening | 1 task",
      "Morning | 2 series · 4 occurrences",
      "Unassigned | 1 task",
    ]);
    await click(".side-rail", "By category");
    await waitFor(async () => (await window.script(SECTIONS))[0]?.startsWith("Fitness"), "the category sections");
    assert.deepEqual(await window.script(SECTIONS), [
      "Fitness | 1 task",
      "Health | 1 series · 3 occurrences",
      "Work | 1 task",
      "Unassigned | 1 task",
    ]);
  });

  await t.test("a row's context menu deletes its task from the store", async () => {
    // A real pointer at the centre of what `find` returns in the page; the secondary click goes
    // through X, which releases its button as the page expects.
    const centre = (find) =>
      window.script(
        `const box = (${find})().getBoundingClientRect();
         return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };`,
      );
    const press = async (find, button) => {
      const point = await centre(find);
      if (button === 2) return rightClick(window, point);
      await window.actions([
        {
          type: "pointer",
          id: "mouse",
          parameters: { pointerType: "mouse" },
          actions: [
            { type: "pointerMove", origin: "viewport", x: point.x, y: point.y },
            { type: "pointerDown", button },
            { type: "pointerUp", button },
          ],
        },
      ]);
      await window.releaseActions();
    };
    await window.script(
      `[...document.querySelectorAll("${LIST} .task-row")].find((r) => r.textContent.includes("Call mom")).scrollIntoView({ block: "center" });`,
    );
    await press(`() => [...document.querySelectorAll("${LIST} .task-row .row-title")].find((r) => r.textContent === "Call mom")`, 2);
    await waitFor(() => window.visible('[role="menu"]'), "the context menu");
    const items = await window.script(`return [...document.querySelectorAll('[role="menuitem"]')].map((i) => i.textContent);`);
    assert.deepEqual(items, ["Edit task…", "Mark Done", "Delete"]);
    await press(`() => [...document.querySelectorAll('[role="menuitem"]')].find((i) => i.textContent === "Delete")`, 0);
    await waitFor(async () => !(await rows()).includes("Call mom"), "the row gone");
    assert.equal(cli("tasks.getState").tasks.some((task) => task.title === "Call mom"), false);
  });

  await t.test("pictures of the grouped list and the open stack, both themes, 800 × 600 and 1280 × 900", async () => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const mode of ["By block", "By category"]) {
        await click(".side-rail", mode);
        await window.script(`document.querySelector("${SCROLLER}").scrollTop = 0;`);
        await sleep(300);
        for (const theme of ["light", "dark"]) {
          cli("settings.setTheme", [theme]);
          await shoot(`${mode === "By block" ? "block" : "category"}-${width}x${height}-${theme}`);
        }
      }
      // Pressed for real, then the pointer moves off the rail so no tool tip covers the menu.
      await click(".side-rail", "Sort tasks");
      await waitFor(() => window.visible('[role="dialog"][aria-label="Sort tasks"]'), "the sort menu");
      await window.actions([{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: [{ type: "pointerMove", origin: "viewport", x: 10, y: 10 }] }]);
      await window.releaseActions();
      await sleep(300);
      await shoot(`sort-${width}x${height}`);
      await click(".sort-menu", "Close sort menu");
    }
  });

  await t.test("a category added on the overview shows how to use it and opens its page", async () => {
    await window.navigate("morrowly://app/tasks/categories");
    await waitFor(() => window.visible(tid("screen-task-categories")), "the category overview");
    const field = 'input[placeholder="Work, School, Fitness…"]';
    await window.click(field);
    await window.press("ctrl+a");
    xdotool("type", "--delay", "15", "Home Office");
    await waitFor(
      () => window.script("return document.querySelector(arguments[0]).value === 'Home Office';", field),
      "the name typed",
    );
    await click(tid("screen-task-categories"), "Add");
    await waitFor(
      async () => (await window.script("return location.pathname;")) === "/tasks/categories/Home%20Office",
      "the category's page",
    );
    await waitFor(() => window.visible(tid("screen-task-category")), "the category page");
    assert.equal(
      await window.text(`${tid("screen-task-category")} [role="status"]`),
      "Category “Home Office” ready. Assign it to tasks with @@\"Home Office\" or the task form.",
    );
    assert.ok(cli("categories.listCategories").some((c) => c.name === "Home Office"));
  });
});
