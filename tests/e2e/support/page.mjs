// What the window tests do to a page again and again: size it, photograph it, and find a
// control by its name to click it for real.
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { settled, tid, waitFor, xdotool } from "./harness.mjs";

/** Sizes the window so that its page is `width` × `height`, and waits until the page is. */
export async function resizePage(window, width, height) {
  const xid = await window.xid();
  const page = await window.script("return [document.documentElement.clientWidth, innerHeight];");
  const outer = xdotool("getwindowgeometry", xid).match(/Geometry: (\d+)x(\d+)/).slice(1).map(Number);
  xdotool("windowsize", "--sync", xid, String(width + outer[0] - page[0]), String(height + outer[1] - page[1]));
  await waitFor(async () => (await window.script("return document.documentElement.clientWidth;")) === width, `${width} px`);
}

/**
 * A camera for the page: each picture is written as "morrowly-<prefix>-<name>.png" in the
 * temporary folder, after `waitMs` for motion to end, with the focus ring taken away.
 */
export function camera(window, prefix, { waitMs = 400 } = {}) {
  let repaint = 0;
  return async (name) => {
    await sleep(waitMs);
    // The driver's picture waits for the next paint, and a still page paints no more.
    await window.script(
      "document.activeElement?.blur(); setTimeout(() => { document.body.style.outline = arguments[0]; }, 100);",
      `${++repaint % 2}px solid transparent`,
    );
    writeFileSync(join(tmpdir(), `morrowly-${prefix}-${name}.png`), Buffer.from(await window.screenshot(), "base64"));
  };
}

// In the page: marks the control named `name` inside `scope` so that the driver can aim a real
// click at "[data-e2e-target]"; false while there is none. Roles: "button" (by accessible
// name or text), "field" (by its label, or its accessible name), "option" (anywhere in the
// page, as list boxes open in popovers), "self" (the scope itself).
const MARK = `
  const [scope, name, role] = arguments;
  const root = document.querySelector(scope);
  if (!root) return false;
  const named = (el) => (el.getAttribute("aria-label") || el.textContent).trim() === name;
  let found = null;
  if (role === "self") {
    found = root;
  } else if (role === "field") {
    const label = [...root.querySelectorAll("label")].find((l) => l.textContent.trim() === name);
    let box = label?.parentElement;
    while (box && box !== root.parentElement && !box.querySelector("input, textarea, select")) box = box.parentElement;
    found = label?.control ?? box?.querySelector("input, textarea, select")
      ?? root.querySelector('[aria-label="' + name + '"]');
  } else if (role === "option") {
    found = [...document.querySelectorAll('[role="option"]')].find(named);
  } else {
    found = [...root.querySelectorAll("button")].find(named);
  }
  document.querySelectorAll("[data-e2e-target]").forEach((el) => el.removeAttribute("data-e2e-target"));
  if (!found) return false;
  found.setAttribute("data-e2e-target", "");
  found.scrollIntoView({ block: "center" });
  return true;`;

/** Finds, clicks, reads and types into the page's controls by their names. */
export function controls(window) {
  const mark = (scope, name, role = "button") =>
    waitFor(() => window.script(MARK, scope, name, role), `the ${role} "${name}"`);
  /** A real click once the control holds still; while a sliding layer still covers it, again. */
  const click = async (scope, name, role = "button") => {
    await waitFor(async () => {
      await mark(scope, name, role);
      await settled(window);
      return window.click("[data-e2e-target]").then(
        () => true,
        (error) => {
          // Covered by a layer still moving, or redrawn between marking and clicking.
          if (!/intercepted|not interactable|stale/.test(String(error.message))) throw error;
          return false;
        },
      );
    }, `a click on "${name}"`);
  };
  const value = async (scope, name) => {
    await mark(scope, name, "field");
    return window.script("return document.querySelector('[data-e2e-target]').value;");
  };
  /** Replaces the field's text by typing on the real keyboard. */
  const type = async (scope, name, text) => {
    await click(scope, name, "field");
    await window.press("ctrl+a");
    xdotool("type", "--delay", "15", text);
    await waitFor(async () => (await value(scope, name)) === text, `"${text}" in ${name}`);
  };
  return { mark, click, value, type };
}

/** Opens the settings and goes to the page `id` through its card on the overview. */
export async function openSettingsPage(window, id) {
  // Asked again until it shows: a request sent while the frame still starts up is not heard.
  await waitFor(async () => {
    await window.script("window.dispatchEvent(new Event('mwy:open-settings'));");
    return waitFor(() => window.visible(tid(`settings-card-${id}`)), "the settings overview", 2000).catch(() => false);
  }, "the settings to open");
  await controls(window).click(tid(`settings-card-${id}`), "", "self");
}
