// Fills a fresh data folder with many tasks at once, the way a long-time user's folder
// looks: the document goes into the key-value table with the sqlite3 shell (one call per
// task through the bridge would take minutes), and one change through the app moves it
// into rows as the app keeps them.
import { execFileSync, spawnSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { binary } from "../../tests/e2e/support/harness.mjs";

function cli(dirs, method, params) {
  // Answers carry the whole task list: several megabytes.
  const run = spawnSync(binary, ["--data-dir", dirs.data, "call", method, JSON.stringify(params)], {
    encoding: "utf8",
    env: dirs.env,
    maxBuffer: 256 * 1024 * 1024,
  });
  if (run.status !== 0) throw new Error(`${method}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

/**
 * `count` tasks; every tenth is open, in the block Work and due on `day` (YYYY-MM-DD), so
 * the home screen's card has a long list to walk; the rest are spread over other blocks.
 */
export function seedTasks(dirs, count, day) {
  cli(dirs, "blocks.saveBlocks", [
    [
      { name: "Work", startMinutes: 540, endMinutes: 1020 },
      { name: "Evening", startMinutes: 1080, endMinutes: 1320 },
    ],
  ]);
  const tasks = [];
  for (let i = 0; i < count; i++) {
    const inWork = i % 10 === 0;
    const id = `00000000-0000-4000-8000-${String(100_000_000_000 + i)}`;
    tasks.push({
      id,
      kind: "task",
      title: `Planned task number ${i}`,
      done: !inWork && i % 3 === 0,
      createdAt: "2026-01-01T09:00:00.000Z",
      updatedAt: "2026-01-01T09:00:00.000Z",
      children_tasks: [],
      dueDate: inWork ? `${day}T${String(10 + (i % 7)).padStart(2, "0")}:${String(i % 60).padStart(2, "0")}:00.000Z` : "2026-03-05T14:30:00.000Z",
      priority: ["low", "medium", "high"][i % 3],
      block: inWork ? "Work" : "Evening",
      category: "Work",
      tags: ["alpha", "beta"],
      description: "A short description of the thing to do, some words long",
    });
  }
  storeTasks(dirs, tasks);
}

/** Puts `tasks` (stored records) into a fresh data folder's task document at once. */
export function storeTasks(dirs, tasks) {
  const file = join(dirs.root, "seed.json");
  writeFileSync(file, JSON.stringify({ state: { tasks, pendingDeletedIds: [], lastPulledAt: null }, version: 0 }));
  execFileSync("sqlite3", [
    join(dirs.data, "morrowly.db"),
    `INSERT OR REPLACE INTO kv (key, value) VALUES ('morrowly-tasks', CAST(readfile('${file}') AS TEXT));`,
  ]);
  cli(dirs, "tasks.setLastPulledAt", ["2026-01-01T00:00:00.000Z"]);
  const stored = cli(dirs, "tasks.getState", []).tasks.length;
  if (stored !== tasks.length) throw new Error(`seeded ${stored} tasks, wanted ${tasks.length}`);
}
