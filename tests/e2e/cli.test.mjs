// How the executable fails: a broken environment stops a verb with one clear line and
// its own exit status, and never stops --version or --help.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";
import { runCli, scratch, waitFor } from "./support/harness.mjs";

const garbageClock = { ...process.env, MORROWLY_NOW: "garbage" };

test("an unreadable MORROWLY_NOW fails a call with status 101 and one line", () => {
  const run = runCli(["call", "settings.getState", "[]"], garbageClock);
  assert.equal(run.status, 101);
  assert.equal(run.stdout, "");
  const lines = run.stderr.split("\n").filter(Boolean);
  assert.equal(lines.length, 1, run.stderr);
  assert.match(lines[0], /^morrowly: building the application context failed: \S/);
});

test("--version and --help answer whatever MORROWLY_NOW holds", () => {
  for (const flag of ["--version", "--help"]) {
    const run = runCli([flag], garbageClock);
    assert.equal(run.status, 0, `${flag}: ${run.stderr}`);
    assert.notEqual(run.stdout, "", flag);
    assert.equal(run.stderr, "", flag);
  }
});

test("an unreadable MORROWLY_LOCK_WAIT fails a verb with status 101 and says what it must be", () => {
  for (const wait of ["soon", "-1", "3601", "5s"]) {
    const run = runCli(["call", "app.getVersion", "[]"], { ...process.env, MORROWLY_LOCK_WAIT: wait });
    assert.equal(run.status, 101, wait);
    assert.equal(run.stderr, `morrowly: building the application context failed: MORROWLY_LOCK_WAIT must be a number of seconds from 0 to 3600, not ${wait}\n`);
  }
});

test("--version, --help and methods answer while another process holds the data folder", async (t) => {
  const dirs = scratch(t);
  // util-linux flock holds the folder's lock as another Morrowly process would.
  const holder = spawn("flock", [join(dirs.data, "morrowly.lock"), "-c", "echo held; sleep 60"], { detached: true });
  dirs.onCleanup(() => process.kill(-holder.pid, "SIGKILL"));
  let held = "";
  holder.stdout.on("data", (chunk) => (held += chunk));
  await waitFor(() => held.includes("held"), "the lock to be held");
  const env = { ...dirs.env, MORROWLY_LOCK_WAIT: "0" };
  for (const args of [["--version"], ["--help"], ["methods"]]) {
    const run = runCli(["--data-dir", dirs.data, ...args], env);
    assert.equal(run.status, 0, `${args}: ${run.stderr}`);
    assert.notEqual(run.stdout, "", `${args}`);
  }
  assert.equal(runCli(["--data-dir", dirs.data, "today"], env).status, 75);
});
