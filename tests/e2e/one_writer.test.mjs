// One writer per data folder: command-line runs on a folder take turns, and while a window
// holds the folder it answers them itself, so nothing is written behind its back.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { binary, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";

/**
 * Starts a command in a process group of its own, ended with the test; `ended` resolves
 * with {status, stdout, stderr}.
 */
function start(dirs, command, args, env = dirs.env, cwd = undefined) {
  const child = spawn(command, args, { env, cwd, detached: true });
  let stdout = "";
  let stderr = "";
  child.stdout.setEncoding("utf8").on("data", (chunk) => (stdout += chunk));
  child.stderr.setEncoding("utf8").on("data", (chunk) => (stderr += chunk));
  const ended = new Promise((resolve) => child.on("close", (status) => resolve({ status, stdout, stderr })));
  dirs.onCleanup(() => {
    try {
      process.kill(-child.pid, "SIGKILL");
    } catch {
      // already gone
    }
    return ended;
  });
  return { child, ended, output: () => stdout };
}

const morrowly = (dirs, args, env) => start(dirs, binary, ["--data-dir", dirs.data, ...args], env).ended;

const storedTitles = (dirs) => {
  const run = spawnSync(binary, ["--data-dir", dirs.data, "call", "tasks.getState"], { encoding: "utf8", env: dirs.env });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout).tasks.map((task) => task.title);
};

const addTask = (title) => ["call", "tasks.addTask", JSON.stringify([{ title }])];

test("two command lines started at once both store their task, round after round", async (t) => {
  const dirs = scratch(t);
  const expected = [];
  for (let round = 1; round <= 20; round++) {
    const titles = [`Round ${round} first`, `Round ${round} second`];
    const runs = await Promise.all(titles.map((title) => morrowly(dirs, addTask(title))));
    runs.forEach((run, i) => assert.equal(run.status, 0, `${titles[i]}: ${run.stderr}`));
    expected.push(...titles);
  }
  assert.deepEqual(storedTitles(dirs).sort(), expected.sort());
});

test("a command line waits for the process holding the folder, and past the bound gives up", async (t) => {
  const dirs = scratch(t);
  // util-linux flock holds the folder's lock as another Morrowly process would.
  const hold = async (seconds) => {
    const holder = start(dirs, "flock", [join(dirs.data, "morrowly.lock"), "-c", `echo held; sleep ${seconds}`]);
    await waitFor(() => holder.output().includes("held"), "the lock to be held");
    return holder;
  };

  const first = await hold(1);
  let released = false;
  first.ended.then(() => (released = true));
  const waited = await morrowly(dirs, addTask("After the wait"));
  assert.equal(waited.status, 0, waited.stderr);
  assert.ok(released, "the command line ran while the lock was held");

  const second = await hold(60);
  const gaveUp = await morrowly(dirs, addTask("Never stored"), { ...dirs.env, MORROWLY_LOCK_WAIT: "0.3" });
  assert.equal(gaveUp.status, 75);
  assert.equal(gaveUp.stdout, "");
  assert.match(gaveUp.stderr, /^morrowly: another Morrowly process kept .+ busy for 0\.3 s; try again later\n$/);
  process.kill(-second.child.pid, "SIGKILL");
  await second.ended;
  assert.deepEqual(storedTitles(dirs), ["After the wait"]);
});

test("the running window answers the command line, with or without a session bus", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  // The answer's bytes reach the terminal as they are, whatever the locale says.
  const env = { ...dirs.env, LANG: "C", LC_ALL: "C" };
  const noBus = { ...env, DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(dirs.root, "no-bus")}` };
  const cli = (args, environment = env, cwd = undefined) => {
    const run = spawnSync(binary, ["--data-dir", dirs.data, ...args], { encoding: "utf8", env: environment, cwd, timeout: 30_000 });
    assert.equal(run.status, 0, `${args.join(" ")}: ${run.stderr}`);
    return run.stdout;
  };
  const pageCall = (method, ...params) =>
    window.asyncScript(
      `const [message, done] = arguments;
       window.webkit.messageHandlers.morrowly.postMessage(message).then((reply) => done(JSON.parse(reply)), (e) => done({ error: String(e) }));`,
      { id: 1, method, params },
    );
  const block = (name, startMinutes) => ({ name, startMinutes, endMinutes: startMinutes + 60 });
  const blockNames = (blocks) => blocks.map((b) => b.name).sort();

  cli(["call", "blocks.upsertBlock", JSON.stringify([block("Deep work", 540)])]);
  cli(["call", "blocks.upsertBlock", JSON.stringify([block("Admin", 660)])], noBus);
  // The window's own stores have both blocks, and its next change is saved on top of them.
  assert.deepEqual(blockNames((await pageCall("blocks.listBlocks")).result), ["Admin", "Deep work"]);
  assert.deepEqual(blockNames((await pageCall("blocks.upsertBlock", block("Lunch", 720))).result), [
    "Admin",
    "Deep work",
    "Lunch",
  ]);

  assert.match(cli(["add", "@today Café with Zoë"], noBus), /\S/);
  assert.match(cli(["today"]), /^\[ \] Café with Zoë · /m);

  // A relative path is the command line's, not the window's working folder.
  const event = ["BEGIN:VEVENT", "UID:one@example.org", "DTSTART:20260302T150000Z", "SUMMARY:Dentist", "END:VEVENT"];
  writeFileSync(join(dirs.root, "one.ics"), ["BEGIN:VCALENDAR", "VERSION:2.0", ...event, "END:VCALENDAR", ""].join("\r\n"));
  assert.equal(cli(["import", "one.ics"], env, dirs.root), "Imported 1 ICS event as read-only calendar items.\n");

  // A second window on the folder brings this one forward and ends.
  assert.equal(cli([], noBus), "");
  assert.equal(typeof (await pageCall("app.getVersion")).result, "string");

  await window.quit();
  assert.equal(existsSync(join(dirs.data, "morrowly.sock")), false);
  // Read again from the database by a process of its own.
  assert.deepEqual(blockNames(JSON.parse(cli(["call", "blocks.listBlocks"]))), ["Admin", "Deep work", "Lunch"]);
  assert.deepEqual(storedTitles(dirs).sort(), ["Café with Zoë", "Dentist"]);
});
