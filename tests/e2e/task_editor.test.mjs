// The task editor in the real window: a person creates an event from Ctrl+N, edits it
// through the same popup, meets a class's rules, and pastes text that could break the
// layout; what the store holds is read back through the command line, which the open
// window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { openWindow, runCli, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";

// In the page: the dialog's control named `name` (a field by its label, a button by its
// text or label, an option by its label), marked so the driver can click it for real.
const MARK = `
  const [name, role] = arguments;
  const dialog = document.querySelector('[role="dialog"]');
  if (!dialog) return false;
  const scope = role === "option" ? document : dialog;
  const named = (el) => (el.getAttribute("aria-label") || el.textContent).trim() === name;
  let found = null;
  if (role === "field") {
    const label = [...dialog.querySelectorAll("label, .field-label")].find((l) => l.textContent.trim() === name);
    found = label?.closest(".field")?.querySelector(".field-input") ?? null;
  } else if (role === "option") {
    found = [...scope.querySelectorAll('[role="option"]')].find(
      (o) => (o.querySelector(".kind-label")?.textContent ?? o.textContent).trim() === name) ?? null;
  } else {
    found = [...scope.querySelectorAll("button")].find(named) ?? null;
  }
  document.querySelectorAll("[data-e2e-target]").forEach((el) => el.removeAttribute("data-e2e-target"));
  if (!found) return false;
  found.setAttribute("data-e2e-target", "");
  // Centred, so that the editor's footer, which stays at the bottom, does not cover it.
  found.scrollIntoView({ block: "center" });
  return true;`;

function editor(window) {
  const mark = (name, role) => waitFor(() => window.script(MARK, name, role), `the ${role} "${name}"`);
  const target = "[data-e2e-target]";
  const api = {
    /** A real click; while an opening or closing layer still covers the control, it tries again. */
    async click(name, role = "button") {
      await waitFor(async () => {
        await mark(name, role);
        return window.click(target).then(
          () => true,
          (error) => {
            if (!String(error.message).includes("intercepted")) throw error;
            return false;
          },
        );
      }, `a click on the ${role} "${name}"`);
    },
    /** Clicks into the field, selects what it holds and types over it, key by key. */
    async type(name, text) {
      await api.click(name, "field");
      await window.press("ctrl+a");
      xdotool("type", "--delay", "15", text);
      // The keys reach the page a little after xdotool returns.
      await waitFor(async () => (await api.value(name)) === text, `"${text}" in ${name}`);
    },
    /** Puts text into a field at once, as a paste does. */
    async paste(name, text) {
      await mark(name, "field");
      await window.script(
        `const input = document.querySelector(arguments[0]);
         const proto = input instanceof HTMLTextAreaElement ? HTMLTextAreaElement : HTMLInputElement;
         Object.getOwnPropertyDescriptor(proto.prototype, "value").set.call(input, arguments[1]);
         input.dispatchEvent(new Event("input", { bubbles: true }));`,
        target,
        text,
      );
    },
    async choose(field, option) {
      await api.click(field, "field");
      await api.click(option, "option");
      await waitFor(() => window.script(`return !document.querySelector('[role="listbox"]');`), "the list to close");
    },
    value: async (name) => {
      await mark(name, "field");
      return window.script("return document.querySelector(arguments[0]).value;", target);
    },
    enabled: async (name) => {
      await mark(name, "button");
      return window.script("return !document.querySelector(arguments[0]).disabled;", target);
    },
    message: () => window.script(`return document.querySelector('[role="dialog"] [role="alert"]')?.textContent ?? null;`),
    heading: () => window.script(`return document.querySelector('[role="dialog"] h2')?.textContent ?? null;`),
    open: () => window.script(`return !!document.querySelector('[role="dialog"]');`),
  };
  return api;
}

// The local wall-clock time as the stored UTC text; the app runs in this process's zone.
const stored = (year, month, day, hour, minute) => new Date(year, month - 1, day, hour, minute).toISOString();

test("the task editor creates and edits tasks in the real window", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const form = editor(window);
  const tasks = () => {
    const run = runCli(["--data-dir", dirs.data, "call", "tasks.getState", "[]"], dirs.env);
    assert.equal(run.status, 0, run.stderr);
    return JSON.parse(run.stdout).tasks;
  };
  const closed = () => waitFor(async () => !(await form.open()), "the popup to close");
  let eventId;

  await t.test("Ctrl+N, a title, the kind Event and two times make an event", async () => {
    await window.press("ctrl+n");
    await waitFor(async () => (await form.heading()) === "NEW TASK", "the new-task editor");
    // The title has the focus as soon as the editor opens.
    await waitFor(
      () => window.script("return document.activeElement?.placeholder === 'What needs doing?';"),
      "the title focused",
    );
    xdotool("type", "--delay", "15", "Team sync");
    await waitFor(async () => (await form.value("Title")) === "Team sync", "the title typed");
    await form.choose("Type", "Event");
    await form.type("Starts", "2026-03-04T09:00");
    await form.type("End", "2026-03-04T10:30");
    await waitFor(() => form.enabled("Create Task"), "Create Task enabled");
    await form.click("Create Task");
    await closed();

    const [task] = tasks();
    assert.equal(task.title, "Team sync");
    assert.equal(task.kind, "event");
    assert.equal(task.dueDate, stored(2026, 3, 4, 9, 0));
    assert.equal(task.endDate, stored(2026, 3, 4, 10, 30));
    eventId = task.id;
  });

  await t.test("the same popup opened for the task changes it", async () => {
    await window.script("window.dispatchEvent(new CustomEvent('mwy:edit-task', { detail: { taskId: arguments[0] } }));", eventId);
    await waitFor(async () => (await form.heading()) === "EDIT TASK", "the editor for the task");
    assert.equal(await form.value("Title"), "Team sync");
    assert.equal(await form.value("End"), "2026-03-04T10:30");
    await form.type("Title", "Team sync, moved");
    await form.type("End", "2026-03-04T11:00");
    await form.click("Save Changes");
    await closed();

    const all = tasks();
    assert.equal(all.length, 1);
    assert.equal(all[0].title, "Team sync, moved");
    assert.equal(all[0].endDate, stored(2026, 3, 4, 11, 0));
  });

  await t.test("a class without an end says why and cannot be saved", async () => {
    await window.press("ctrl+n");
    await waitFor(() => window.visible(tid("new-task-popup")), "the new-task popup");
    await form.type("Title", "Biology");
    await form.choose("Type", "Class");
    await form.type("Start", "2026-03-02T09:00");
    await waitFor(
      async () => (await form.message()) === "Classes require both start and end date/time.",
      "the class message",
    );
    assert.equal(await form.enabled("Create Task"), false);
    assert.equal(await form.enabled("1 More"), false);
    // Enter in a field does not save it either.
    await window.press("Return");
    await window.press("Escape");
    await closed();
    assert.equal(tasks().length, 1);
  });

  await t.test("long, emoji and right-to-left text keeps the popup inside the window", async () => {
    await window.press("ctrl+n");
    await waitFor(() => window.visible(tid("new-task-popup")), "the new-task popup");
    const long = "Plan ".repeat(2000);
    const mixed = "שלום עולם 🎉👩‍👩‍👧 مرحبا بالعالم";
    await form.paste("Title", long);
    await form.click("More details");
    await form.paste("Description", `${mixed}\n${long}`);
    await form.paste("Tags", `${mixed}, ${"x".repeat(500)}`);
    const overflow = () =>
      window.script(`const box = document.querySelector('[role="dialog"]').getBoundingClientRect();
        const page = document.documentElement;
        return { wide: page.scrollWidth > page.clientWidth,
                 outside: box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight };`);
    assert.deepEqual(await overflow(), { wide: false, outside: false });
    await waitFor(() => form.enabled("Create Task"), "Create Task enabled");
    await form.paste("Title", mixed);
    await waitFor(async () => (await form.value("Title")) === mixed, "the mixed title");
    await form.click("Create Task");
    await closed();
    assert.ok(tasks().some((task) => task.title === mixed && task.tags.includes("שלום עולם 🎉👩‍👩‍👧 مرحبا بالعالم")));
  });

  await t.test("pictures of the editor in the light and the dark theme", async () => {
    for (const theme of ["light", "dark"]) {
      const set = runCli(["--data-dir", dirs.data, "call", "settings.setTheme", JSON.stringify([theme])], dirs.env);
      assert.equal(set.status, 0, set.stderr);
      await window.press("ctrl+n");
      await waitFor(() => window.visible(tid("new-task-popup")), "the new-task popup");
      await form.type("Title", "Weekly review");
      await form.choose("Repeats", "Weekly");
      await form.click("More details");
      await waitFor(() => window.script("return !!document.querySelector('.weekday[data-selected]');"), "a weekday");
      await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 400);");
      writeFileSync(join(tmpdir(), `morrowly-task-editor-${theme}.png`), Buffer.from(await window.screenshot(), "base64"));
      await window.press("Escape");
      await closed();
    }
  });
});
