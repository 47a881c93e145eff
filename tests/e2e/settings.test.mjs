// The settings book in the real window: the overview's cards, the section bar on a narrow
// window, each opening starting on the overview, Appearance › Dark taking effect at once and
// surviving a restart, and pictures of every page in both themes. The store is read back
// through the command line, which the open window answers.
import assert from "node:assert/strict";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { camera, controls, resizePage } from "./support/page.mjs";

// The book's pages in order, with the label and the description a person reads.
const PAGES = [
  ["home", "Home", "Settings overview"],
  ["appearance", "Appearance", "Light, dark, or system"],
  ["weather", "Weather", "Set your location for weather"],
  ["categories", "Categories", "Create and manage task categories"],
  ["profile", "Profile", "Your profile and Supabase sync"],
  ["connected-calendars", "Connected Calendars", "Manage connected calendar feeds"],
  ["audio", "Audio", "Sounds and volume"],
];

const isDark = (window) => window.script("return document.documentElement.classList.contains('dark');");

function settingsIn(window) {
  const click = (selector) => controls(window).click(selector, "", "self");

  const onOverview = () => waitFor(() => window.visible(tid("settings-card-appearance")), "the overview");
  return {
    click,
    async open() {
      // Asked again until it shows: a request sent while the frame still starts up is not heard.
      await waitFor(async () => {
        await window.script("window.dispatchEvent(new Event('mwy:open-settings'));");
        return onOverview().catch(() => false);
      }, "the settings to open");
    },
    async close() {
      await click('button[aria-label="Close settings"]');
      await waitFor(async () => !(await window.visible(tid("settings-overlay"))), "the settings closed");
    },
    /** From wherever the book is, to the page `id` through the overview's card. */
    async goTo(id) {
      if (id === "home" || (await window.visible(tid("settings-back")))) {
        if (await window.visible(tid("settings-back"))) await click(tid("settings-back"));
        await onOverview();
      }
      if (id !== "home") await click(tid(`settings-card-${id}`));
      await waitFor(() => window.visible(tid(`settings-page-${id}`)), `the page ${id}`);
    },
  };
}

test("the settings book in the real window", async (t) => {
  const dirs = scratch(t);
  const cli = coreCaller(dirs);
  let window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  let book = settingsIn(window);

  const resize = (width, height) => resizePage(window, width, height);
  const shoot = camera(window, "settings");

  await t.test("the overview shows a card for every other page, with its label and description", async () => {
    await book.open();
    const shown = await window.script(
      `return [...document.querySelectorAll('[data-testid^="settings-card-"]')].map((card) => [
         card.dataset.testid.slice("settings-card-".length),
         card.querySelector(".settings-card-label").textContent,
         card.querySelector(".settings-card-description").textContent]);`,
    );
    assert.deepEqual(shown, PAGES.slice(1));
    assert.equal(await window.text(`${tid("settings-page-home")} h3`), "Settings");
    assert.equal(await window.text(`${tid("settings-page-home")} p`), "Choose a section to configure Morrowly.");
    assert.equal(await window.visible(tid("settings-back")), false);
  });

  await t.test("below 768 pixels a section bar lists all seven pages and marks the current one", async () => {
    await resize(700, 600);
    const bar = () =>
      window.script(
        `return [...document.querySelectorAll('[data-testid^="settings-section-"]')].map((button) => [
           button.dataset.testid.slice("settings-section-".length),
           button.textContent,
           button.getAttribute("aria-current")]);`,
      );
    const expected = (current) => PAGES.map(([id, label]) => [id, label, id === current ? "page" : null]);
    await waitFor(async () => (await bar()).length > 0, "the section bar");
    assert.deepEqual(await bar(), expected("home"));
    await book.click(tid("settings-section-audio"));
    await waitFor(() => window.visible(tid("settings-page-audio")), "the audio page");
    assert.deepEqual(await bar(), expected("audio"));
    await shoot("700x600-light-audio");

    await resize(1000, 600);
    assert.equal(await window.visible(tid("settings-sections")), false);
    await resize(800, 600);
  });

  await t.test("every opening starts on the overview, wherever the last one ended", async () => {
    await book.goTo("audio");
    await book.close();
    await book.open();
    assert.equal(await window.visible(tid("settings-page-home")), true);
    assert.equal(await window.visible(tid("settings-back")), false);
  });

  await t.test("pictures of every page in both themes at 800 × 600 and 1280 × 900", async () => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resize(width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await waitFor(async () => (await isDark(window)) === (theme === "dark"), `the ${theme} theme`);
        for (const [id] of PAGES) {
          await book.goTo(id);
          await shoot(`${width}x${height}-${theme}-${id}`);
        }
      }
    }
    cli("settings.setTheme", ["light"]);
    await waitFor(async () => !(await isDark(window)), "the light theme again");
    await resize(800, 600);
  });

  await t.test("Appearance › Dark turns the window dark at once and stores it", async () => {
    await book.goTo("appearance");
    await waitFor(async () => (await window.attribute(tid("theme-light"), "aria-pressed")) === "true", "Light pressed");
    await book.click(tid("theme-dark"));
    await waitFor(() => isDark(window), "the dark theme");
    await waitFor(async () => (await window.attribute(tid("theme-dark"), "aria-pressed")) === "true", "Dark pressed");
    assert.equal(await window.attribute(tid("theme-light"), "aria-pressed"), "false");
    assert.equal(cli("settings.getState").theme, "dark");
  });

  await t.test("the dark theme is still there after a restart", async () => {
    await window.quit();
    await window.close();
    assert.equal(cli("settings.getState").theme, "dark");

    window = await openWindow(dirs);
    await waitFor(() => window.visible(tid("screen-home")), "the home screen after the restart");
    assert.equal(await isDark(window), true);
    book = settingsIn(window);
    await book.open();
    await book.goTo("appearance");
    assert.equal(await window.attribute(tid("theme-dark"), "aria-pressed"), "true");
  });
});
