// The real window on one data folder, and the command-line verbs that reach it over its
// socket (or, while it is down, run against the folder themselves).
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, openSync, rmSync } from "node:fs";
import { join } from "node:path";
import { waitFor } from "../e2e/support/harness.mjs";

/** What the window and the verbs run with: XDG folders under `root`, nothing from the network. */
export function appEnvironment(root) {
  const xdg = { XDG_DATA_HOME: "xdg-data", XDG_CACHE_HOME: "xdg-cache", XDG_CONFIG_HOME: "xdg-config" };
  for (const [name, folder] of Object.entries(xdg)) {
    xdg[name] = join(root, folder);
    mkdirSync(xdg[name], { recursive: true });
  }
  return {
    ...process.env,
    ...xdg,
    WEBKIT_DISABLE_COMPOSITING_MODE: "1",
    MORROWLY_WEATHER_URL: "http://127.0.0.1:9",
    MORROWLY_LOCATION: "off",
    // Daily repeats then move by exactly 24 hours, which the checks rely on.
    TZ: "UTC",
  };
}

/** Runs one verb; resolves with {status, stdout, stderr}, status null when a signal ended it. */
export function runVerb(binary, data, env, args) {
  return new Promise((resolve) => {
    const child = spawn(binary, ["--data-dir", data, ...args], { env, stdio: ["ignore", "pipe", "pipe"] });
    const out = [];
    const err = [];
    child.stdout.on("data", (chunk) => out.push(chunk));
    child.stderr.on("data", (chunk) => err.push(chunk));
    child.on("close", (status) =>
      resolve({ status, stdout: Buffer.concat(out).toString("utf8"), stderr: Buffer.concat(err).toString("utf8") }),
    );
  });
}

/** `call METHOD PARAMS`: {value} when answered with success, else {failure: the run}. */
export async function call(binary, data, env, method, params = []) {
  const run = await runVerb(binary, data, env, ["call", method, JSON.stringify(params)]);
  return run.status === 0 ? { value: JSON.parse(run.stdout) } : { failure: run };
}

/**
 * Starts the window and resolves once it serves the folder's socket (at once, if not
 * `serving`). The window leads its own process group, so the web processes it started can
 * be ended with it.
 */
export async function startWindow(binary, data, env, logFile, { serving = true } = {}) {
  // The window is down and the lock free: a socket file left here is a killed window's.
  rmSync(join(data, "morrowly.sock"), { force: true });
  const log = openSync(logFile, "a");
  const child = spawn(binary, ["--data-dir", data], { env, detached: true, stdio: ["ignore", log, log] });
  const window = { pid: child.pid, exitedOnItsOwn: false, killed: false };
  window.exited = new Promise((resolve) =>
    child.on("exit", (code, signal) => {
      if (!window.killed) window.exitedOnItsOwn = { code, signal };
      resolve();
    }),
  );
  if (!serving) return window;
  const serves = () => existsSync(join(data, "morrowly.sock")) || window.exitedOnItsOwn;
  await waitFor(serves, "the window to serve its socket", 60_000);
  if (window.exitedOnItsOwn) throw new Error(`the window exited while starting: ${JSON.stringify(window.exitedOnItsOwn)}`);
  return window;
}

/** SIGKILL to the window itself, then to whatever is left of its group. */
export async function killWindow(window) {
  window.killed = true;
  try {
    process.kill(window.pid, "SIGKILL");
  } catch {
    // it had already ended; the caller sees that in exitedOnItsOwn
  }
  await window.exited;
  try {
    process.kill(-window.pid, "SIGKILL");
  } catch {
    // no process of the group was left
  }
}
