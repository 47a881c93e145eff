// The model behind the kill cycles: it must see a lost or half-landed change, and accept
// either outcome of a change that was never answered.
import assert from "node:assert/strict";
import { test } from "node:test";
import { DAY_MS, Expectations } from "./expectations.mjs";

const DUE = Date.parse("2027-01-04T12:00:00.000Z");
const iso = (days) => new Date(DUE + days * DAY_MS).toISOString();
const pomodoro = { phase: "focus", isRunning: false, completedFocusSessions: 0 };
const settings = { theme: "dark", zoomLevel: 1 };

// A model that has seen one answered plain task "a" (notes v1), one repeating task "r"
// completed once (occurrence "c"), and the settings above.
function seeded() {
  const model = new Expectations();
  model.tasks.set("a", { id: "a", title: "A", kind: "plain", alive: true, pending: null, version: 1, done: false });
  model.tasks.set("r", { id: "r", title: "R", kind: "repeat", alive: true, pending: null, dueMs: DUE, completions: 1 });
  model.tasks.set("c", { id: "c", title: "R", kind: "copy", alive: true, pending: null, sourceId: "r", dueMs: DUE });
  model.check({ tasks: healthy(), settings, pomodoro, integrations: {} });
  return model;
}

function healthy() {
  return [
    { id: "a", title: "A", notes: "v1", done: false },
    { id: "r", title: "R", dueDate: iso(1), recurringSourceId: "r" },
    { id: "c", title: "R", dueDate: iso(0), recurringSourceId: "r", done: true },
  ];
}

const without = (id) => healthy().filter((t) => t.id !== id);
const replacing = (id, fields) => healthy().map((t) => (t.id === id ? { ...t, ...fields } : t));

test("findings after a restart", async (t) => {
  const cases = [
    { name: "nothing changed", tasks: healthy(), kinds: [] },
    { name: "an answered task is gone", tasks: without("a"), kinds: ["lost"] },
    { name: "an answered edit is undone", tasks: replacing("a", { notes: "v0" }), kinds: ["lost"] },
    {
      name: "an unanswered edit may land",
      prepare: (m) => (m.tasks.get("a").pending = { op: "edit", version: 2 }),
      tasks: replacing("a", { notes: "v2" }),
      kinds: [],
    },
    {
      name: "an unanswered delete may land",
      prepare: (m) => (m.tasks.get("a").pending = { op: "delete" }),
      tasks: without("a"),
      kinds: [],
    },
    {
      name: "an answered delete is undone",
      prepare: (m) => (m.tasks.get("a").alive = false),
      tasks: healthy(),
      kinds: ["lost"],
    },
    {
      name: "a completion moved the task without its occurrence",
      prepare: (m) => (m.tasks.get("r").pending = { op: "complete" }),
      tasks: replacing("r", { dueDate: iso(2) }),
      kinds: ["torn"],
    },
    {
      name: "an unanswered completion lands whole",
      prepare: (m) => (m.tasks.get("r").pending = { op: "complete" }),
      tasks: [
        ...replacing("r", { dueDate: iso(2) }),
        { id: "c2", title: "R", dueDate: iso(1), recurringSourceId: "r", done: true },
      ],
      kinds: [],
    },
    {
      name: "a deleted occurrence still counts as a completion",
      prepare: (m) => (m.tasks.get("c").pending = { op: "delete" }),
      tasks: without("c"),
      kinds: [],
    },
    {
      name: "an answered setting is undone",
      settings: { ...settings, theme: "light" },
      kinds: ["lost"],
    },
    {
      name: "an import landed without its mark in the calendar settings",
      prepare: (m) => m.batches.push({ prefix: "b", count: 2, state: "either" }),
      tasks: [...healthy(), { id: "i0", title: "I", icsUid: "b-0" }, { id: "i1", title: "I", icsUid: "b-1" }],
      kinds: ["torn"],
    },
    {
      name: "an import landed in part",
      prepare: (m) => m.batches.push({ prefix: "b", count: 3, state: "either" }),
      tasks: [...healthy(), { id: "i0", title: "I", icsUid: "b-0" }, { id: "i1", title: "I", icsUid: "b-1" }],
      kinds: ["torn"],
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const model = seeded();
      c.prepare?.(model);
      const stores = { tasks: c.tasks ?? healthy(), settings: c.settings ?? settings, pomodoro, integrations: {} };
      const { findings } = model.check(stores);
      assert.deepEqual(findings.map((f) => f.kind), c.kinds, JSON.stringify(findings));
    });
  }
});

test("an unanswered add that landed is held to later checks", () => {
  const model = seeded();
  model.unansweredAdds.set("B", { kind: "plain" });
  const landed = [...healthy(), { id: "b", title: "B", notes: "v0", done: false }];
  model.check({ tasks: landed, settings, pomodoro, integrations: {} });
  const { findings } = model.check({ tasks: healthy(), settings, pomodoro, integrations: {} });
  assert.deepEqual(findings.map((f) => f.text), ["task b (B, plain) is gone"]);
});
