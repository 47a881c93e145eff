// The categories settings page in the real window: a person creates a category with a
// colour and an icon and watches the preview follow, is refused a five-digit colour with
// nothing stored, and deletes a category three tasks carry, which asks first and then takes
// the name off the tasks and the record. The stores are read back through the command line,
// which the open window answers.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, settled, tid, waitFor, xdotool } from "./support/harness.mjs";

const PAGE = tid("categories-settings");

// In the page: marks a control of the categories section (a field by its label or
// accessible name, a button by its accessible name or text, an option of the open list by
// its text) so that the driver can click it for real.
const MARK = `
  const [name, role] = arguments;
  const page = document.querySelector('[data-testid="categories-settings"]');
  if (!page) return false;
  const named = (el) => (el.getAttribute("aria-label") || el.textContent).trim() === name;
  let found = null;
  if (role === "field") {
    const label = [...page.querySelectorAll("label")].find((l) => l.textContent.trim() === name);
    found = label?.control ?? page.querySelector('input[aria-label="' + name + '"]');
  } else if (role === "option") {
    found = [...document.querySelectorAll('[role="option"]')].find(named) ?? null;
  } else if (role === "list") {
    found = page.querySelector(".category-choice button");
  } else {
    found = [...page.querySelectorAll("button")].find(named) ?? null;
  }
  document.querySelectorAll("[data-e2e-target]").forEach((el) => el.removeAttribute("data-e2e-target"));
  if (!found) return false;
  found.setAttribute("data-e2e-target", "");
  found.scrollIntoView({ block: "center" });
  return true;`;

test("the categories settings page in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8" };
  const cli = coreCaller(dirs);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  // Asked again until it shows: a request sent while the frame still starts up is not heard.
  await waitFor(async () => {
    await window.script("window.dispatchEvent(new Event('mwy:open-settings'));");
    return waitFor(() => window.visible(tid("settings-card-categories")), "the settings overview", 2000).catch(() => false);
  }, "the settings to open");
  await window.click(tid("settings-card-categories"));
  await waitFor(() => window.visible(PAGE), "the categories settings");

  const mark = (name, role) => waitFor(() => window.script(MARK, name, role), `the ${role} "${name}"`);
  /** A real click; while an opening layer still covers the control, it tries again. */
  const click = async (name, role = "button") => {
    await waitFor(async () => {
      await mark(name, role);
      await settled(window);
      return window.click("[data-e2e-target]").then(
        () => true,
        (error) => {
          if (!String(error.message).includes("intercepted")) throw error;
          return false;
        },
      );
    }, `a click on the ${role} "${name}"`);
  };
  const value = async (name) => {
    await mark(name, "field");
    return window.script("return document.querySelector('[data-e2e-target]').value;");
  };
  /** Clicks into the field, selects what it holds and types over it, key by key. */
  const type = async (name, text) => {
    await click(name, "field");
    await window.press("ctrl+a");
    xdotool("type", "--delay", "15", text);
    await waitFor(async () => (await value(name)) === text, `"${text}" in ${name}`);
  };
  const choose = async (option) => {
    await click("Edit category", "list");
    await click(option, "option");
    await waitFor(() => window.script(`return !document.querySelector('[role="listbox"]');`), "the list to close");
  };
  const message = () =>
    window.script(
      `const line = document.querySelector(arguments[0]);
       return { role: line.getAttribute("role"), text: line.textContent };`,
      tid("category-message"),
    );
  const saidAs = (role, text) =>
    waitFor(async () => {
      const line = await message();
      return line.role === role && line.text === text;
    }, `the ${role} "${text}"`);
  const preview = () =>
    window.script(
      `const card = document.querySelector(arguments[0]);
       const circle = card?.querySelector(".category-preview-circle");
       if (!circle) return null;
       return { label: card.getAttribute("aria-label"), fill: card.style.background, ink: card.style.color,
                circle: circle.style.background, letter: circle.textContent, glyph: !!circle.querySelector("svg") };`,
      tid("category-preview"),
    );
  const chosen = () => window.text(`${PAGE} .category-select-value`);

  let repaint = 0;
  const shoot = async (name) => {
    await window.asyncScript("const done = arguments[0]; setTimeout(() => done(true), 400);");
    // The driver's picture waits for the next paint, and a still page paints no more.
    await window.script(
      "document.activeElement?.blur(); setTimeout(() => { document.body.style.outline = arguments[0]; }, 100);",
      `${++repaint % 2}px solid transparent`,
    );
    writeFileSync(join(tmpdir(), `morrowly-categories-${name}.png`), Buffer.from(await window.screenshot(), "base64"));
  };

  await t.test("a new category with a colour and an icon, the preview following each field", async () => {
    // The page draws its frame before the core's first answer fills the card.
    assert.deepEqual(await waitFor(preview, "the preview card"), {
      label: "Preview of Category card",
      fill: "rgb(99, 102, 241)",
      ink: "rgb(255, 255, 255)",
      circle: "rgb(77, 80, 188)",
      letter: "C",
      glyph: false,
    });
    await type("Name", "deep work");
    await waitFor(async () => (await preview()).label === "Preview of deep work card", "the preview's name");
    assert.equal((await preview()).letter, "D");

    // A light colour turns the card's text dark.
    await type("Category color hex value", "#eab308");
    await waitFor(async () => (await preview()).fill === "rgb(234, 179, 8)", "the preview's colour");
    assert.equal((await preview()).ink, "rgb(28, 25, 23)");
    assert.equal((await preview()).circle, "rgb(183, 140, 6)");

    await click("Use Reading icon");
    await waitFor(async () => (await preview()).glyph, "the icon in the preview");
    await click("Save category");
    await saidAs("status", "Category saved.");
    assert.deepEqual(cli("categories.listCategories"), [{ name: "deep work", color: "#eab308", icon: "book" }]);
    assert.equal(await chosen(), "deep work");
  });

  await t.test("a five-digit colour, a blank name and route characters in a name", async () => {
    await type("Category color hex value", "#12345");
    await waitFor(async () => (await preview()).fill === "rgb(99, 102, 241)", "the preview's fallback colour");
    await click("Save category");
    await saidAs("alert", "Color must be a 6-digit hex value.");
    assert.deepEqual(cli("categories.listCategories"), [{ name: "deep work", color: "#eab308", icon: "book" }]);

    // Editing clears the line.
    await type("Name", "   ");
    assert.equal((await message()).text, "");
    await type("Category color hex value", "#14B8A6");
    await click("Save category");
    await saidAs("alert", "Enter a category name.");
    assert.equal(cli("categories.listCategories").length, 1);

    await type("Name", "50% / Ops");
    await click("Save category");
    await saidAs("status", "Category saved.");
    assert.deepEqual(cli("categories.findCategory", ["50% / ops"]), { name: "50% / Ops", color: "#14b8a6", icon: "book" });
    assert.equal(await chosen(), "50% / Ops");
  });

  await t.test("deleting Gym from three tasks asks first, then takes it off the tasks and the record", async () => {
    cli("categories.upsertCategory", [{ name: "Gym", color: "#22c55e", icon: "barbell" }]);
    for (const title of ["Squats", "Rows", "Run"]) cli("tasks.addTask", [{ title, category: title === "Run" ? "gym" : "Gym" }]);
    cli("tasks.addTask", [{ title: "Standup", category: "Work" }]);

    await choose("Gym");
    await waitFor(async () => (await value("Name")) === "Gym", "Gym's fields");
    assert.equal(await value("Category color hex value"), "#22c55e");

    await click("Delete category");
    await saidAs("alert", "Delete “Gym” from all 3 tasks?");
    assert.equal(cli("tasks.getState").tasks.filter((task) => task.category).length, 4);
    await shoot("armed");

    await click("Confirm delete");
    await saidAs("status", "Deleted “Gym”.");
    const categories = Object.fromEntries(cli("tasks.getState").tasks.map((task) => [task.title, task.category ?? null]));
    assert.deepEqual(categories, { Squats: null, Rows: null, Run: null, Standup: "Work" });
    assert.equal(cli("categories.findCategory", ["Gym"]), null);
    assert.equal(await chosen(), "Select category…");
    assert.equal(await value("Name"), "");
    assert.equal(await window.script(MARK, "Delete category", "button"), true);
  });

  await t.test("pictures of the page in both themes at 800 × 600 and 1280 × 900", async () => {
    await choose("deep work");
    await waitFor(async () => (await preview()).fill === "rgb(234, 179, 8)", "deep work's fields");
    const xid = await window.xid();
    const page = await window.script("return [document.documentElement.clientWidth, innerHeight];");
    const outer = xdotool("getwindowgeometry", xid).match(/Geometry: (\d+)x(\d+)/).slice(1).map(Number);
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      xdotool("windowsize", "--sync", xid, String(width + outer[0] - page[0]), String(height + outer[1] - page[1]));
      await waitFor(
        async () => (await window.script("return document.documentElement.clientWidth;")) === width,
        `${width} px`,
      );
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await window.script(`document.querySelector('${PAGE}').scrollIntoView({ block: "start" });`);
        await shoot(`${width}x${height}-${theme}`);
      }
    }
  });
});
