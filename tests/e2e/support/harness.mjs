// Launches the real executable: as a command-line tool, or as a window driven by
// WebKitWebDriver. Every launch gets fresh data and XDG folders and is torn down by the
// test that made it, whether the test passed or not.
import { spawn, spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export const binary = process.env.MORROWLY_BIN;
export const buildDir = process.env.MORROWLY_BUILD_DIR;
if (!binary) throw new Error("MORROWLY_BIN must name the morrowly executable");

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

/** The CSS selector of a face element by its test id. */
export const tid = (id) => `[data-testid="${id}"]`;

export function xdotool(...args) {
  return execFileSync("xdotool", args, { encoding: "utf8" }).trim();
}

/**
 * A scratch folder with data/ and XDG folders for one test. Whatever is launched in it
 * registers its teardown with `dirs.onCleanup`; when the test ends those run last-first,
 * and only then is the folder removed, so no process is left writing into it.
 */
export function scratch(t) {
  const root = mkdtempSync(join(tmpdir(), "morrowly-e2e-"));
  const cleanups = [];
  const dirs = { root, data: join(root, "data"), onCleanup: (fn) => cleanups.push(fn) };
  for (const name of ["data", "xdg-data", "xdg-cache", "xdg-config"]) mkdirSync(join(root, name));
  dirs.env = {
    ...process.env,
    XDG_DATA_HOME: join(root, "xdg-data"),
    XDG_CACHE_HOME: join(root, "xdg-cache"),
    XDG_CONFIG_HOME: join(root, "xdg-config"),
    WEBKIT_DISABLE_COMPOSITING_MODE: "1",
    // No test reaches the real forecast service or asks the machine's location: the weather
    // fails fast on a loopback port nobody listens on, unless a test brings its own double.
    MORROWLY_WEATHER_URL: "http://127.0.0.1:9",
    MORROWLY_LOCATION: "off",
  };
  t.after(async () => {
    for (const fn of cleanups.reverse()) await fn();
    rmSync(root, { recursive: true, force: true });
  });
  return dirs;
}

/** Runs one command-line verb; returns {status, stdout, stderr}. */
export function runCli(args, env = process.env) {
  return spawnSync(binary, args, { encoding: "utf8", env, timeout: 30_000 });
}

/** `morrowly call` on the test's data folder: the parsed answer; a failed call fails the test. */
export function coreCaller(dirs) {
  return (method, params = []) => {
    const run = runCli(["--data-dir", dirs.data, "call", method, JSON.stringify(params)], dirs.env);
    if (run.status !== 0) throw new Error(`${method} exited ${run.status}: ${run.stderr}`);
    return JSON.parse(run.stdout);
  };
}

// In the page: marks the button inside `scope` whose accessible name or text is `name`, so
// that a real click can be aimed at "[data-e2e-target]"; false while there is none.
export const MARK_BUTTON = `
  const [scope, name] = arguments;
  const found = [...document.querySelectorAll(scope + " button")].find(
    (b) => (b.getAttribute("aria-label") || b.textContent).trim() === name);
  document.querySelectorAll("[data-e2e-target]").forEach((el) => el.removeAttribute("data-e2e-target"));
  if (!found) return false;
  found.setAttribute("data-e2e-target", "");
  return true;`;

/**
 * Resolves once "[data-e2e-target]" has kept its place for 100 ms, so that a click is not aimed
 * at where a sliding sheet's control used to be. Timers, not frames: an unfocused window may
 * stop drawing frames.
 */
export async function settled(window) {
  const place = () =>
    window.script(`const r = document.querySelector("[data-e2e-target]")?.getBoundingClientRect();
                   return r ? [r.x, r.y, r.width, r.height].join() : null;`);
  let last = await place();
  await waitFor(async () => {
    await sleep(50);
    const now = await place();
    const still = now === last;
    last = now;
    return still;
  }, "the control to hold still");
}

/**
 * A real secondary click at a page point, through X: WebKitWebDriver releases a right
 * button as if it were the left one, so its pointer would stay pressed for later actions.
 * Where the page lies in the window is found from a pointer move first.
 */
export async function rightClick(window, { x, y }) {
  const xid = await window.xid();
  await window.script(
    `window.__lastPointer = null;
     window.addEventListener("pointermove", (e) => { window.__lastPointer = [e.clientX, e.clientY]; }, { capture: true });`,
  );
  // Two steps, so the page hears a move even when the pointer already rests there.
  xdotool("mousemove", "--window", xid, "299", "299");
  xdotool("mousemove", "--window", xid, "300", "300");
  const [px, py] = await waitFor(() => window.script("return window.__lastPointer;"), "the pointer seen by the page");
  xdotool("mousemove", "--window", xid, String(x + 300 - px), String(y + 300 - py));
  xdotool("click", "3");
}

/** Polls `probe` until it returns something truthy; fails with `what` if it never does. */
export async function waitFor(probe, what, limitMs = 15_000) {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await sleep(50);
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

/** The pids of a process's direct children. */
export function childPids(pid) {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((tid) =>
      readFileSync(`/proc/${pid}/task/${tid}/children`, "utf8").split(" ").filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
}

// A process that has ended but is not yet reaped by the driver counts as gone.
function alive(pid) {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, "utf8"));
  } catch {
    return false;
  }
}

/**
 * Opens the app's window through WebKitWebDriver (its own process group, so the app and
 * its web processes end with it) and returns a small W3C WebDriver client for it.
 */
export async function openWindow(dirs) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env: dirs.env, detached: true, stdio: "ignore" });
  const base = `http://127.0.0.1:${port}`;
  let sessionUrl = null;
  const close = async () => {
    if (sessionUrl) await fetch(sessionUrl, { method: "DELETE", signal: AbortSignal.timeout(5000) }).catch(() => {});
    sessionUrl = null;
    try {
      process.kill(-driver.pid, "SIGKILL");
    } catch {
      // already gone
    }
  };
  dirs.onCleanup(close);

  const send = async (method, path, body) => {
    const response = await fetch(path.startsWith("http") ? path : `${sessionUrl}${path}`, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };

  await waitFor(() => fetch(`${base}/status`).then((r) => r.ok, () => false), "WebKitWebDriver to listen");
  const created = await send("POST", `${base}/session`, {
    capabilities: {
      alwaysMatch: {
        "webkitgtk:browserOptions": { binary, args: ["--automation", "--data-dir", dirs.data] },
      },
    },
  });
  sessionUrl = `${base}/session/${created.sessionId}`;

  const appPid = childPids(driver.pid).find((pid) => readFileSync(`/proc/${pid}/cmdline`, "utf8").startsWith(binary));
  if (!appPid) throw new Error("the driver started no morrowly process");

  const window = {
    appPid,
    close,
    script: (source, ...args) => send("POST", "/execute/sync", { script: source, args }),
    /** `source` gets its arguments, then the callback to call with the result, last. */
    asyncScript: (source, ...args) => send("POST", "/execute/async", { script: source, args }),
    navigate: (url) => send("POST", "/url", { url }),
    /** WebDriver input actions: a real pointer pressed, moved and released; what is held stays down until released. */
    actions: (sources) => send("POST", "/actions", { actions: sources }),
    releaseActions: () => send("DELETE", "/actions"),
    screenshot: () => send("GET", "/screenshot"),
    /** A real pointer click on the first element matching the CSS selector. */
    async click(selector) {
      const found = await send("POST", "/element", { using: "css selector", value: selector });
      await send("POST", `/element/${found[ELEMENT]}/click`, {});
    },
    /** True when an element matches and takes up space on the page. */
    visible: (selector) =>
      window.script("const e = document.querySelector(arguments[0]); return !!e && e.getClientRects().length > 0;", selector),
    attribute: (selector, name) =>
      window.script("return document.querySelector(arguments[0])?.getAttribute(arguments[1]) ?? null;", selector, name),
    text: (selector) => window.script("return document.querySelector(arguments[0])?.textContent ?? null;", selector),
    rootStyle: (property) => window.script("return document.documentElement.style.getPropertyValue(arguments[0]);", property),
    /** The X window of the app, for real key presses and pictures of the whole window. */
    xid: () =>
      waitFor(() => {
        try {
          return xdotool("search", "--onlyvisible", "--pid", String(appPid)).split("\n")[0];
        } catch {
          return null; // xdotool fails while no window matches yet
        }
      }, "the app's window"),
    /** Presses keys as a user would: focus the window, then type; accelerators fire. */
    async press(keys) {
      xdotool("windowfocus", "--sync", await window.xid());
      xdotool("key", "--clearmodifiers", keys);
    },
    /** Quits through the app's own Quit accelerator and waits for the process to end. */
    async quit() {
      await window.press("ctrl+q");
      await waitFor(() => !alive(appPid), "the app to exit after Quit");
    },
  };
  return window;
}

/**
 * Answers the desktop's file chooser titled `title` as a person would: waits for its window,
 * opens the location field (ctrl+L), types `path` and presses Return.
 */
export async function pickFile(title, path) {
  const pattern = `^${title.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`;
  const chooser = await waitFor(() => {
    try {
      return xdotool("search", "--onlyvisible", "--name", pattern).split("\n")[0];
    } catch {
      return null; // xdotool fails while no window matches yet
    }
  }, `the file chooser "${title}"`);
  xdotool("windowfocus", "--sync", chooser);
  xdotool("key", "--window", chooser, "--clearmodifiers", "ctrl+l");
  await sleep(200);
  xdotool("type", "--window", chooser, "--delay", "5", path);
  await sleep(200);
  xdotool("key", "--window", chooser, "--clearmodifiers", "Return");
}
