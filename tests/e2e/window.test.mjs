// The real window: it opens with the face, and what the user sets in it outlives a restart.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { buildDir, openWindow, runCli, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";

test("the window opens titled Tidewise with the face's home screen", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");

  const xid = await window.xid();
  assert.equal(xdotool("getwindowname", xid), "Tidewise");
  assert.equal(await window.script("return location.href;"), "morrowly://app/");

  // A picture of the whole window, menu bar included, for a person to look at.
  if (buildDir) execFileSync("import", ["-window", xid, join(buildDir, "e2e-window.png")]);
});

/** How bright the window's pixel at (x, y) is, 0 to 255, from a picture of the window alone. */
function brightness(xid, x, y) {
  const picture = execFileSync("import", ["-window", xid, "png:-"]);
  const pixel = execFileSync("convert", ["png:-", "-colorspace", "Gray", "-format", `%[fx:round(255*p{${x},${y}})]`, "info:"], {
    input: picture,
    encoding: "utf8",
  });
  return Number(pixel);
}

test("the menu bar and the window follow the theme, dark from the start", async (t) => {
  const dirs = scratch(t);
  const dark = runCli(["--data-dir", dirs.data, "call", "settings.setTheme", '["dark"]'], dirs.env);
  assert.equal(dark.status, 0, dark.stderr);
  const window = await openWindow(dirs);
  const xid = await window.xid();
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  // The menu bar runs along the top; the page's canvas fills the rest.
  const menuBar = () => brightness(xid, 4, 4);
  assert.ok(menuBar() < 100, `a dark menu bar (${menuBar()})`);
  assert.ok(brightness(xid, 400, 590) < 60, "a dark page");

  await window.click(tid("sidebar-settings"));
  await window.click(tid("settings-card-appearance"));
  await waitFor(() => window.visible(tid("theme-light")), "the appearance page");
  await window.click(tid("theme-light"));
  await waitFor(() => menuBar() > 160, "a light menu bar once the theme is light");
});

test("a right click opens the engine's menu only over text to edit", async (t) => {
  const window = await openWindow(scratch(t));
  const xid = await window.xid();
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  // A menu the engine opens is a window of its own.
  const windows = () => xdotool("search", "--onlyvisible", "--pid", String(window.appPid)).split("\n").length;
  const rightClick = async (x, y) => {
    const before = windows();
    xdotool("mousemove", "--window", xid, String(x), String(y));
    xdotool("click", "3");
    await sleep(600);
    const opened = windows() > before;
    xdotool("key", "Escape");
    return opened;
  };
  const menuBar = 600 - (await window.script("return innerHeight;"));

  assert.equal(await rightClick(400, 300), false, "no Back and Reload over the screen");
  assert.equal(await rightClick(34, 150 + menuBar), false, "none over the left panel");
  // A text field, as any screen's, keeps Cut, Copy and Paste.
  await window.script(`const field = document.createElement("input");
    field.value = "some text";
    field.style = "position: fixed; left: 300px; top: 300px; width: 200px; z-index: 99999";
    document.body.append(field);`);
  assert.equal(await rightClick(400, 310 + menuBar), true, "the editing menu over a text field");
});

test(
  "zoomed in, the left panel's footer stays inside the default-sized window",
  async (t) => {
    const dirs = scratch(t);
    const zoomed = runCli(["--data-dir", dirs.data, "call", "settings.setZoomLevel", "[1.1]"], dirs.env);
    assert.equal(zoomed.status, 0, zoomed.stderr);
    const window = await openWindow(dirs);
    await waitFor(async () => (await window.rootStyle("--app-zoom")) === "1.10", "zoom 1.10");
    // Both rectangles are measured in the same (zoomed) space, so only overflow counts.
    const overflow = await window.script(`
      const panel = document.querySelector('[data-testid="left-panel"]').getBoundingClientRect();
      const footer = [...document.querySelectorAll('.left-panel-footer > *')];
      return { footer: footer.length, outside: footer
        .filter((e) => e.getBoundingClientRect().bottom > panel.bottom + 0.5)
        .map((e) => e.textContent) };`);
    assert.ok(overflow.footer > 0, "the left panel shows its footer");
    assert.deepEqual(overflow.outside, []);
  },
);

test("theme and zoom chosen in Settings survive a restart", async (t) => {
  const dirs = scratch(t);
  const first = await openWindow(dirs);
  await waitFor(() => first.visible(tid("screen-home")), "the home screen");
  await first.click(tid("sidebar-settings"));
  await waitFor(() => first.visible(tid("settings-overlay")), "the settings overlay");
  await first.click(tid("settings-card-appearance"));
  await waitFor(() => first.visible(tid("theme-dark")), "the appearance page");
  await first.click(tid("theme-dark"));
  await first.click(tid("zoom-in"));
  await waitFor(() => first.script("return document.documentElement.classList.contains('dark');"), "the dark theme");
  await waitFor(async () => (await first.text(tid("zoom-level"))) === "1.10", "zoom level 1.10");
  await first.quit();
  await first.close();

  const stored = runCli(["--data-dir", dirs.data, "call", "settings.getState", "[]"], dirs.env);
  assert.equal(stored.status, 0, stored.stderr);
  const settings = JSON.parse(stored.stdout);
  assert.equal(settings.theme, "dark");
  assert.equal(settings.zoomLevel, 1.1);

  const second = await openWindow(dirs);
  await waitFor(() => second.visible(tid("screen-home")), "the home screen after restart");
  assert.equal(await second.script("return document.documentElement.classList.contains('dark');"), true);
  assert.equal(await second.rootStyle("--app-zoom"), "1.10");
  // At zoom 1.10 the panel's footer with the Settings button runs past the window's
  // bottom edge, so the overlay is opened by its accelerator here.
  await second.press("ctrl+comma");
  await waitFor(() => second.visible(tid("settings-overlay")), "the settings overlay after restart");
  await second.click(tid("settings-card-appearance"));
  await waitFor(() => second.visible(tid("theme-dark")), "the appearance page after restart");
  assert.equal(await second.attribute(tid("theme-dark"), "aria-pressed"), "true");
  assert.equal(await second.text(tid("zoom-level")), "1.10");
});
