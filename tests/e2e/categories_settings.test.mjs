// The categories settings page in the real window: a person creates a category with a
// colour and an icon and watches the preview follow, is refused a five-digit colour with
// nothing stored, and deletes a category three tasks carry, which asks first and then takes
// the name off the tasks and the record. The stores are read back through the command line,
// which the open window answers.
import assert from "node:assert/strict";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { camera, controls, openSettingsPage, resizePage } from "./support/page.mjs";

const PAGE = tid("categories-settings");

test("the categories settings page in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8" };
  const cli = coreCaller(dirs);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  await openSettingsPage(window, "categories");
  await waitFor(() => window.visible(PAGE), "the categories settings");

  const form = controls(window);
  const click = (name, role = "button") => form.click(PAGE, name, role);
  const value = (name) => form.value(PAGE, name);
  const type = (name, text) => form.type(PAGE, name, text);
  const choose = async (option) => {
    await form.click(`${PAGE} .category-choice button`, "", "self");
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

  const shoot = camera(window, "categories");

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
    await form.mark(PAGE, "Delete category");
  });

  await t.test("pictures of the page in both themes at 800 × 600 and 1280 × 900", async () => {
    await choose("deep work");
    await waitFor(async () => (await preview()).fill === "rgb(234, 179, 8)", "deep work's fields");
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await window.script(`document.querySelector('${PAGE}').scrollIntoView({ block: "start" });`);
        await shoot(`${width}x${height}-${theme}`);
      }
    }
  });
});
