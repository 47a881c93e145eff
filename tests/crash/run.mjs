// Kills the real window with SIGKILL at random moments while writes stream through it, and
// checks after every restart that no answered change was lost, the database is sound and
// every store loads. Usage: node run.mjs [--cycles=50] [--seed=N] [--binary=PATH]
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";

const options = Object.fromEntries(
  process.argv.slice(2).map((arg) => {
    const [, name, value] = arg.match(/^--([a-z]+)=(.*)$/) ?? [];
    if (!name || !["cycles", "seed", "binary"].includes(name)) {
      console.error(`unknown argument ${arg}; usage: node run.mjs [--cycles=50] [--seed=N] [--binary=PATH]`);
      process.exit(2);
    }
    return [name, value];
  }),
);
const cycles = Number(options.cycles ?? 50);
const seed = Number(options.seed ?? Math.floor(Math.random() * 2 ** 31));
const here = dirname(fileURLToPath(import.meta.url));
const binary = resolve(options.binary ?? process.env.MORROWLY_BIN ?? join(here, "../../build/morrowly"));
// The e2e support module reads the executable from here when it loads.
process.env.MORROWLY_BIN = binary;
const { appEnvironment, call, killWindow, startWindow } = await import("./app.mjs");
const { Expectations } = await import("./expectations.mjs");
const { Stream } = await import("./stream.mjs");

// Getters of every store: each must answer after a restart.
const GETTERS = [
  "tasks.getState",
  "settings.getState",
  "pomodoro.getState",
  "taskFocus.getState",
  "session.getState",
  "sync.getState",
  "calendarIntegrations.getState",
  "blocks.listBlocks",
  "categories.listCategories",
  "app.storageStatus",
];
// A kill lands this long (in ms) after the window answers.
const KILL_AFTER = [200, 4000];
// Longer in a cycle with a large import, so that some imports end before the kill.
const KILL_AFTER_IMPORT = [200, 8000];
// The share of kills then put off until a call is most likely inside the window.
const AIMED_KILLS = 0.5;
// Now and then a kill lands while the window opens (this long after it starts), where it
// reads and tidies what the last one left.
const KILL_WHILE_OPENING = { share: 0.1, ms: 1500 };

/** mulberry32: the same seed gives the same stream of choices. */
function seeded(a) {
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const root = mkdtempSync(join(tmpdir(), "morrowly-crash-"));
const data = join(root, "data");
mkdirSync(data);
const app = { binary, data, env: appEnvironment(root) };
const log = join(root, "window.log");
const random = seeded(seed);
const model = new Expectations();
const totals = {
  cycles: 0,
  checked: 0,
  lost: 0,
  torn: 0,
  integrity: 0,
  damaged: 0,
  unreadable: 0,
  crashed: 0,
  refused: 0,
  inFlight: 0,
  openingKills: 0,
};
const seconds = { start: 0, verify: 0 };
const tally = {};
const latencies = [];
const seenDamaged = new Set();

console.log(`crash harness: seed=${seed} cycles=${cycles} binary=${binary} folder=${root}`);

function report(cycle, kind, text) {
  console.log(`cycle ${cycle}: ${kind}: ${text}`);
}

// Reads every store through the running window and compares with the model.
async function verify(cycle) {
  const answers = await Promise.all(GETTERS.map((method) => call(binary, data, app.env, method)));
  const state = {};
  answers.forEach((answer, i) => {
    if (answer.failure) {
      totals.unreadable += 1;
      report(cycle, "unreadable", `${GETTERS[i]} exited ${answer.failure.status}: ${answer.failure.stderr.trim()}`);
    } else state[GETTERS[i]] = answer.value;
  });
  const status = state["app.storageStatus"];
  if (status && !status.ok) {
    totals.unreadable += 1;
    report(cycle, "storage", status.problem);
  }
  const [tasks, settings, pomodoro, integrations] = [
    "tasks.getState",
    "settings.getState",
    "pomodoro.getState",
    "calendarIntegrations.getState",
  ].map((m) => state[m]);
  if (!tasks || !settings || !pomodoro || !integrations) return;
  const { checked, findings } = model.check({ tasks: tasks.tasks, settings, pomodoro, integrations });
  totals.checked += checked;
  for (const finding of findings) {
    totals[finding.kind] += 1;
    report(cycle, finding.kind, finding.text);
  }
}

// On a copy of the database (and its log), so the check recovers the copy, not the original.
function checkIntegrity(cycle) {
  const copy = join(root, "integrity");
  rmSync(copy, { recursive: true, force: true });
  mkdirSync(copy);
  for (const name of ["morrowly.db", "morrowly.db-wal"])
    if (existsSync(join(data, name))) copyFileSync(join(data, name), join(copy, name));
  let verdict;
  try {
    verdict = execFileSync("sqlite3", [join(copy, "morrowly.db"), "PRAGMA integrity_check;"], { encoding: "utf8" }).trim();
  } catch (error) {
    verdict = `sqlite3 failed: ${error.stderr || error.message}`;
  }
  if (verdict !== "ok") {
    totals.integrity += 1;
    report(cycle, "integrity", verdict);
  }
}

function checkDamagedCopies(cycle) {
  for (const name of readdirSync(data)) {
    if (!/\.(unreadable|damaged)-/.test(name) || seenDamaged.has(name)) continue;
    seenDamaged.add(name);
    totals.damaged += 1;
    report(cycle, "damaged copy", name);
  }
}

function summary() {
  const mean = (total) => (total / (totals.cycles + 1)).toFixed(1);
  return (
    `seed=${seed} cycles=${totals.cycles} answered-changes-checked=${totals.checked} lost=${totals.lost} ` +
    `torn=${totals.torn} integrity-failures=${totals.integrity} damaged-copies=${totals.damaged} ` +
    `unreadable-stores=${totals.unreadable} window-crashes=${totals.crashed} refused-calls=${totals.refused} ` +
    `in-flight-at-kill=${totals.inFlight} kills-while-opening=${totals.openingKills} ` +
    `mean-start-s=${mean(seconds.start)} mean-check-s=${mean(seconds.verify)}`
  );
}

// Starts the window and checks the folder through it, timing both.
async function restart(cycle) {
  if (cycle > 0 && random() < KILL_WHILE_OPENING.share) {
    const opening = await startWindow(binary, data, app.env, log, { serving: false });
    await Promise.race([sleep(Math.floor(random() * KILL_WHILE_OPENING.ms)), opening.exited]);
    if (opening.exitedOnItsOwn) {
      totals.crashed += 1;
      const how = JSON.stringify(opening.exitedOnItsOwn);
      report(cycle, "crashed", `the window ended on its own while opening: ${how} (see ${log})`);
    }
    await killWindow(opening);
    totals.openingKills += 1;
    checkIntegrity(cycle);
  }
  const began = Date.now();
  const started = await startWindow(binary, data, app.env, log);
  const answered = Date.now();
  await verify(cycle);
  seconds.start += (answered - began) / 1000;
  seconds.verify += (Date.now() - answered) / 1000;
  return started;
}

// A long run asked to stop (SIGTERM, SIGINT) ends after its current cycle, with its summary.
let stopAsked = false;
for (const signal of ["SIGTERM", "SIGINT"]) process.on(signal, () => (stopAsked = true));

let window = await restart(0);
for (let cycle = 1; cycle <= cycles && !stopAsked; cycle += 1) {
  const stream = new Stream({ app, model, random, root, cycle, latencies });
  const running = stream.run();
  const [least, most] = stream.importing ? KILL_AFTER_IMPORT : KILL_AFTER;
  const delay = least + Math.floor(random() * (most - least));
  await Promise.race([sleep(delay), window.exited, running]);
  // Most calls are still starting up when a kill falls at random; half the kills aim at the
  // moment the window handles one: most of a typical call's time after a call starts.
  if (random() < AIMED_KILLS) {
    const aim = 0.6 + 0.45 * random();
    await Promise.race([stream.nextCall(), sleep(2000), window.exited]);
    await Promise.race([sleep(Math.floor(stream.typicalLatency() * aim)), window.exited]);
  }
  if (window.exitedOnItsOwn) {
    totals.crashed += 1;
    report(cycle, "crashed", `the window ended on its own: ${JSON.stringify(window.exitedOnItsOwn)} (see ${log})`);
  }
  totals.inFlight += stream.inFlight;
  await killWindow(window);
  await stream.stop();
  for (const [kind, { answered, not }] of Object.entries(stream.tally)) {
    tally[kind] ??= { answered: 0, not: 0 };
    tally[kind].answered += answered;
    tally[kind].not += not;
  }
  totals.refused += stream.refusals.length;
  for (const refusal of stream.refusals) report(cycle, "refused", refusal);
  checkIntegrity(cycle);
  checkDamagedCopies(cycle);
  window = await restart(cycle);
  checkDamagedCopies(cycle);
  totals.cycles = cycle;
  if (cycle % 25 === 0) console.log(`cycle ${cycle}/${cycles}: ${summary()}`);
}
await killWindow(window);
checkIntegrity(totals.cycles);

const failed = totals.lost + totals.torn + totals.integrity + totals.damaged + totals.unreadable + totals.crashed > 0;
const calls = Object.entries(tally).sort(([a], [b]) => a.localeCompare(b));
console.log(`calls answered/not answered: ${calls.map(([kind, t]) => `${kind} ${t.answered}/${t.not}`).join(", ")}`);
console.log(`crash summary: ${summary()}`);
if (!failed) rmSync(root, { recursive: true, force: true });
process.exit(failed ? 1 : 0);
