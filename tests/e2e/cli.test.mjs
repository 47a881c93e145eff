// How the executable fails: a broken environment stops a verb with one clear line and
// its own exit status, and never stops --version or --help.
import assert from "node:assert/strict";
import { test } from "node:test";
import { runCli } from "./support/harness.mjs";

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
