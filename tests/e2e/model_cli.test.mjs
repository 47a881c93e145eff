// The planner's rules as a script sees them: each verb is its own process on one data
// folder, with the clock and the zone fixed, so every answer has also crossed a restart.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { runCli, scratch } from "./support/harness.mjs";

function cli(t, now = "2026-03-01T08:00:00-05:00") {
  const dirs = scratch(t);
  const env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: now };
  const run = (...args) => {
    const result = runCli(["--data-dir", dirs.data, ...args], env);
    assert.equal(result.status, 0, `${args.join(" ")}: ${result.stderr}`);
    return result.stdout.trim();
  };
  const call = (method, ...params) => {
    const out = run("call", method, JSON.stringify(params));
    try {
      return JSON.parse(out);
    } catch {
      return out; // text answers are printed raw
    }
  };
  return { dirs, run, call };
}

test("completing a daily task moves it on and keeps a done copy each time", (t) => {
  const { call } = cli(t);
  const rule = { frequency: "daily", interval: 1 };
  const added = call("tasks.addTask", {
    title: "Stretch",
    dueDate: "2026-03-01T09:00:00-05:00",
    endDate: "2026-03-01T10:00:00-05:00",
    recurrence: rule,
  });
  const id = added.tasks[0].id;
  call("tasks.toggleTask", id);
  const { tasks } = call("tasks.toggleTask", id);
  assert.equal(tasks.length, 3);
  const [open, first, second] = tasks;
  assert.deepEqual(
    [open.done, open.dueDate, open.endDate, open.recurringSourceId],
    [false, "2026-03-03T14:00:00.000Z", "2026-03-03T15:00:00.000Z", id],
  );
  assert.deepEqual(
    [first.done, first.dueDate, first.endDate, first.recurringSourceId, first.recurrence ?? null],
    [true, "2026-03-01T14:00:00.000Z", "2026-03-01T15:00:00.000Z", id, null],
  );
  assert.deepEqual([second.done, second.dueDate, second.recurringSourceId], [true, "2026-03-02T14:00:00.000Z", id]);
  assert.notEqual(first.id, second.id);
});

test("next occurrences keep the local time across months and the change to summer time", (t) => {
  const { call } = cli(t);
  const next = (due, rule) => call("recurrence.nextOccurrence", due, rule);
  const monthly = { frequency: "monthly", interval: 1 };
  const feb = next("2026-01-31T09:00:00-05:00", monthly);
  assert.equal(feb, "2026-02-28T14:00:00.000Z");
  assert.equal(next(feb, monthly), "2026-03-28T13:00:00.000Z");
  const friday = "2026-03-06T09:00:00-05:00";
  assert.equal(next(friday, { frequency: "weekly", interval: 1, weekdays: [1, 5] }), "2026-03-09T13:00:00.000Z");
  assert.equal(next(friday, { frequency: "weekly", interval: 3, weekdays: [1, 5] }), "2026-03-23T13:00:00.000Z");
  assert.equal(next("2026-03-07T09:00:00-05:00", { frequency: "daily", interval: 1 }), "2026-03-08T13:00:00.000Z");
});

test("typed date texts read as local times, and a few near misses read as nothing", (t) => {
  const { call } = cli(t);
  const cases = [
    ["3/4/20252:30pm", "2025-03-04T19:30:00.000Z"],
    ["3/4/2025, 2:30 pm", "2025-03-04T19:30:00.000Z"],
    ["2025-03-04T14:30", "2025-03-04T19:30:00.000Z"],
    ["14:30", "2026-03-01T19:30:00.000Z"],
    ["3/4/2025 9pm", null],
    ["tomorrow", null],
  ];
  for (const [text, expected] of cases) assert.equal(call("dates.parseDateTime", text), expected, text);
});

test("an edited block moves to the end and loses the overlap to the block before it", (t) => {
  const { call } = cli(t);
  const work = { name: "Work", startMinutes: 540, endMinutes: 1020 };
  call("blocks.upsertBlock", work);
  call("blocks.upsertBlock", { name: "Morning", startMinutes: 360, endMinutes: 720 });
  assert.equal(call("blocks.blockAtMinute", 600), "Work");
  const blocks = call("blocks.upsertBlock", { ...work, color: "#336699" });
  assert.deepEqual(blocks.map((b) => b.name), ["Morning", "Work"]);
  assert.equal(call("blocks.blockAtMinute", 600), "Morning");
});

test("a category's derived colour comes from its name", (t) => {
  const { call } = cli(t);
  assert.equal(call("categories.derivedCategoryColor", "Work"), "#da322f");
  assert.equal(call("categories.derivedCategoryColor", ""), "#2f62da");
});

test("a typed line adds a high-priority task due at the end of tomorrow", (t) => {
  const { run, call } = cli(t, "2026-12-16T10:00:00-05:00");
  assert.match(run("add", "!high @tomorrow Call the dentist"), /\S/);
  const [task] = call("tasks.getState").tasks;
  assert.deepEqual([task.title, task.priority], ["Call the dentist", "high"]);
  assert.equal(new Date(task.dueDate).toISOString(), "2026-12-18T04:59:00.000Z"); // 17 Dec 23:59 in New York
});

test("importing the same calendar file twice skips every event the second time", (t) => {
  const { dirs, run, call } = cli(t);
  const events = [1, 2, 3].map((n) =>
    ["BEGIN:VEVENT", `UID:event-${n}@example.org`, `DTSTART:2026030${n}T150000Z`, `SUMMARY:Event ${n}`, "END:VEVENT"].join("\r\n"),
  );
  const file = join(dirs.root, "three.ics");
  writeFileSync(file, ["BEGIN:VCALENDAR", "VERSION:2.0", ...events, "END:VCALENDAR", ""].join("\r\n"));
  assert.equal(run("import", file), "Imported 3 ICS events as read-only calendar items.");
  assert.equal(run("import", file), "Imported 0 ICS events as read-only calendar items. Skipped 3 duplicate or invalid entries.");
  assert.equal(call("tasks.getState").tasks.filter((task) => task.kind === "ics").length, 3);
});
