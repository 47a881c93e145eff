// The blocks page in the real window at 23:00: from the empty card a person creates Late
// Night 22:00-02:00 through the sheet, sees its arc run over midnight and the dial's
// centre name it, edits its timing and icon, and deletes it, which takes the name off its
// task. The stores are read back through the command line, which the open window answers.
import assert from "node:assert/strict";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { camera, controls, resizePage } from "./support/page.mjs";

// 23:00 on a Wednesday, local wall-clock time.
const NOW = "2026-03-04T23:00:00";
const SHEET = '[role="dialog"]';

test("the blocks page in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  await window.navigate("morrowly://app/blocks");
  await waitFor(() => window.visible(tid("screen-blocks")), "the blocks page");

  const { mark, click, value: valueIn, type: typeIn } = controls(window);
  const value = (name) => valueIn(SHEET, name);
  const type = (name, text) => typeIn(SHEET, name, text);
  const sheetTitle = () => window.text(`${SHEET} .sheet-title`);
  const closed = () => waitFor(async () => !(await window.visible(SHEET)), "the sheet to close");
  const centre = () => window.script(`return [...document.querySelectorAll('${tid("dial-center")} span')].map((s) => s.textContent);`);
  const arc = (name) =>
    window.script(
      `const path = document.querySelector('[data-testid="block-dial"] path[data-block="' + arguments[0] + '"]');
       return path && { start: Number(path.dataset.startAngle), end: Number(path.dataset.endAngle),
                        active: path.hasAttribute("data-active"), width: path.getAttribute("stroke-width") };`,
      name,
    );
  const card = (name) => window.script(
    `const c = document.querySelector('.block-card[aria-label="' + arguments[0] + '"]');
     return c && { range: c.querySelector(".block-range").textContent, count: c.querySelector(".block-count").textContent };`,
    name,
  );

  const shoot = camera(window, "blocks");

  await t.test("with no blocks and no task in one, the empty card suggests names", async () => {
    await waitFor(() => window.visible(tid("blocks-empty")), "the empty card");
    const text = await window.text(tid("blocks-empty"));
    assert.match(text, /^No blocks yet/);
    assert.match(text, /Suggested names: Early Morning, Morning, Afternoon, Evening, Late Night, Work, School, Home, Fitness, Errands\.$/);
    assert.equal(await window.visible(tid("block-dial")), false);
  });

  await t.test("Late Night 22:00-02:00 made in the sheet runs over midnight and holds 23:00", async () => {
    await click(tid("screen-blocks"), "Create a new block");
    await waitFor(async () => (await sheetTitle()) === "Create Block", "the create sheet");
    assert.equal(await value("Start"), "08:00");
    await type("Block name", "Late Night");
    await type("Start", "22:00");
    await type("End", "02:00");
    await click(SHEET, "Create block");
    await closed();

    assert.deepEqual(cli("blocks.listBlocks"), [
      { name: "Late Night", startMinutes: 1320, endMinutes: 120, color: "#ee6c2b" },
    ]);
    await waitFor(() => arc("Late Night"), "the arc");
    // From 22:00 at 240° over the top (270°, midnight) to 02:00 at 300°.
    assert.deepEqual(await arc("Late Night"), { start: 240, end: 300, active: true, width: "24" });
    assert.deepEqual(await centre(), ["NOW", "Late Night", "10:00 PM – 2:00 AM"]);
    assert.equal(await window.attribute(tid("block-dial"), "aria-label"), "24-hour day dial");
  });

  await t.test("editing changes the timing and the icon, and the card follows", async () => {
    cli("tasks.addTask", [{ title: "Journal", block: "late night" }]);
    await waitFor(async () => (await card("Late Night"))?.count === "1 task", "the task counted");
    await click('.block-card[aria-label="Late Night"]', "Edit timing");
    await waitFor(async () => (await sheetTitle()) === "Edit Block Timing", "the edit sheet");
    await mark(SHEET, "Block name", "field");
    assert.equal(await window.script("return document.querySelector('[data-e2e-target]').disabled;"), true);
    assert.equal(await value("End"), "02:00");
    await type("End", "03:00");
    await click(SHEET, "Use Reading icon");
    await waitFor(
      async () => (await window.text(`${SHEET} ${tid("icon-selection")}`))?.includes("Reading"),
      "the icon selected",
    );
    await click(SHEET, "Save block");
    await closed();

    const [late] = cli("blocks.listBlocks");
    assert.equal(late.endMinutes, 180);
    assert.equal(late.icon, "book");
    await waitFor(async () => (await card("Late Night"))?.range === "22:00 - 03:00", "the card's new range");
  });

  await t.test("the swatch opens the desktop's colour chooser, whose choice comes back in lower case", async () => {
    await click(tid("screen-blocks"), "Create a new block");
    await waitFor(async () => (await sheetTitle()) === "Create Block", "the create sheet");
    await window.script(
      `const input = document.querySelector('${SHEET} input[aria-label="Block color hex value"]');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, "#ABCDEF");
       input.dispatchEvent(new Event("input", { bubbles: true }));`,
    );
    await click(SHEET, "Pick a color");
    // The chooser is preset to the typed colour; its Select button, at the bottom right,
    // takes it as it is.
    const chooser = await waitFor(() => {
      try {
        return xdotool("search", "--onlyvisible", "--name", "^Block color$").split("\n")[0];
      } catch {
        return null; // no such window yet
      }
    }, "the colour chooser");
    const geometry = xdotool("getwindowgeometry", chooser);
    const [x, y] = geometry.match(/Position: (\d+),(\d+)/).slice(1).map(Number);
    const [width, height] = geometry.match(/Geometry: (\d+)x(\d+)/).slice(1).map(Number);
    xdotool("mousemove", "--sync", String(x + width - 50), String(y + height - 24), "click", "1");
    await waitFor(
      () => window.script(`return document.querySelector('${SHEET} input[aria-label="Block color hex value"]').value === "#abcdef";`),
      "the chosen colour in the field",
    );
    await window.press("Escape");
    await closed();
    assert.equal(cli("blocks.listBlocks").length, 1);
  });

  await t.test("pictures of the page in both themes at 800 × 600 and 1280 × 900", async () => {
    cli("blocks.upsertBlock", [{ name: "Morning", startMinutes: 360, endMinutes: 720 }]);
    cli("blocks.upsertBlock", [{ name: "Afternoon", startMinutes: 720, endMinutes: 1020, icon: "briefcase" }]);
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await window.script(`document.querySelector('${tid("screen-blocks")}').scrollIntoView({ block: "start" });`);
        await shoot(`${width}x${height}-${theme}`);
      }
    }
    for (const theme of ["light", "dark"]) {
      cli("settings.setTheme", [theme]);
      await click(".block-card", "Edit timing");
      await waitFor(async () => (await sheetTitle()) === "Edit Block Timing", "the edit sheet");
      await shoot(`sheet-${theme}`);
      await window.press("Escape");
      await closed();
    }
    cli("blocks.removeBlock", ["Morning"]);
    cli("blocks.removeBlock", ["Afternoon"]);
  });

  await t.test("deleting the block takes its name off its task and brings back the empty card", async () => {
    await click('.block-card[aria-label="Late Night"]', "Edit timing");
    await waitFor(async () => (await sheetTitle()) === "Edit Block Timing", "the edit sheet");
    await click(SHEET, "Delete block");
    await closed();

    assert.deepEqual(cli("blocks.listBlocks"), []);
    const [journal] = cli("tasks.getState").tasks;
    assert.equal(journal.title, "Journal");
    assert.equal(journal.block, undefined);
    await waitFor(() => window.visible(tid("blocks-empty")), "the empty card again");
    assert.equal(await window.visible(tid("block-dial")), false);
  });
});
