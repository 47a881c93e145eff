// Start-up time, peak memory and bridge round trip of the real window, against an empty
// WebKit page. Figures only: nothing here passes or fails. Run through run.sh.
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { binary, childPids, openWindow, scratch, tid, waitFor } from "../../tests/e2e/support/harness.mjs";
import { seedTasks } from "../interaction/seed.mjs";

const RUNS = Number(process.env.RUNS ?? 10);
const CALLS = Number(process.env.CALLS ?? 1000);
const SETTLE_MS = 3000; // memory is sampled for this long after the first paint
const baseline = process.env.BASELINE_BIN;
// With TASKS set, every start of the app opens a folder holding that many tasks.
const TASKS = Number(process.env.TASKS ?? 0);

/** Runs `body` with an `after` hook list like a test's, and always runs the hooks. */
async function withCleanup(body) {
  const hooks = [];
  try {
    return await body({ after: (hook) => hooks.push(hook) });
  } finally {
    for (const hook of hooks.reverse()) await hook();
  }
}

function tree(pid) {
  return [pid, ...childPids(pid).flatMap(tree)];
}

/** PSS of the process and all its descendants, in kB, split by process name. */
function pss(pid) {
  const byName = {};
  for (const p of tree(pid)) {
    try {
      const kb = Number(readFileSync(`/proc/${p}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+)/m)[1]);
      const name = readFileSync(`/proc/${p}/comm`, "utf8").trim();
      byName[name] = (byName[name] ?? 0) + kb;
    } catch {
      // the process ended between listing and reading
    }
  }
  return byName;
}

const total = (byName) => Object.values(byName).reduce((a, b) => a + b, 0);

/** One cold start: milliseconds from spawn to first paint, and the peak PSS after it. */
function coldStart({ command, args, selector, prepare }) {
  return withCleanup(async (t) => {
    const dirs = scratch(t);
    prepare?.(dirs);
    const env = { ...dirs.env, MORROWLY_TRACE_FIRST_PAINT: selector };
    const started = process.hrtime.bigint(); // CLOCK_MONOTONIC, as g_get_monotonic_time()
    const child = spawn(command, [...args(dirs)], { env, detached: true, stdio: ["ignore", "ignore", "pipe"] });
    dirs.onCleanup(() => {
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {
        // already gone
      }
    });
    let stderr = "";
    const paintedUs = await new Promise((resolve, reject) => {
      child.stderr.on("data", (chunk) => {
        stderr += chunk;
        const found = stderr.match(/^first-paint-us (\d+)$/m);
        if (found) resolve(BigInt(found[1]));
      });
      child.once("exit", () => reject(new Error(`${command} exited before its first paint:\n${stderr}`)));
    });
    const ms = Number(paintedUs * 1000n - started) / 1e6;
    let peak = {};
    for (const end = Date.now() + SETTLE_MS; Date.now() < end; await sleep(100)) {
      const sample = pss(child.pid);
      if (total(sample) > total(peak)) peak = sample;
    }
    return { ms, peak };
  });
}

/** Sequential calls from the page; the native trace times them. */
function bridgeRoundTrips() {
  return withCleanup(async (t) => {
    const dirs = scratch(t);
    const traceFile = join(dirs.root, "bridge-trace.txt");
    dirs.env.MORROWLY_TRACE_BRIDGE = traceFile;
    const window = await openWindow(dirs);
    await waitFor(() => window.visible(tid("screen-home")), "the home screen");
    await window.asyncScript(
      `const [calls, done] = arguments;
       const handler = window.webkit.messageHandlers.morrowly;
       (async () => {
         for (let i = 0; i < 50; i++) await handler.postMessage({ id: "warm-" + i, method: "app.getVersion", params: [] });
         for (let i = 0; i < calls; i++) await handler.postMessage({ id: "bench-" + i, method: "app.getVersion", params: [] });
       })().then(done);`,
      CALLS,
    );
    await window.quit(); // the trace is written as the window goes
    const calls = readFileSync(traceFile, "utf8")
      .split("\n")
      .filter((line) => line.startsWith('"bench-'))
      .map((line) => line.split(" ").slice(1).map(Number));
    // Call i+1 leaves the page only once call i's reply has arrived there, so the gap
    // between two arrivals is one whole page -> native -> page round trip.
    const roundTrips = calls.slice(1).map(([arrived], i) => arrived - calls[i][0]);
    const handling = calls.map(([arrived, answered]) => answered - arrived);
    return { calls: calls.length, roundTrips, handling };
  });
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const median = (values) => quantile(values, 0.5);
const mb = (kb) => (kb / 1024).toFixed(1);

const subjects = [
  {
    name: "morrowly",
    command: binary,
    args: (dirs) => ["--data-dir", dirs.data],
    selector: tid(process.env.SELECTOR ?? "focus-card"),
    prepare: TASKS > 0 ? (dirs) => seedTasks(dirs, TASKS, new Date().toISOString().slice(0, 10)) : undefined,
  },
  { name: "empty page", command: baseline, args: () => [], selector: "body" },
];
const results = new Map(subjects.map((s) => [s.name, []]));
// Alternating runs, so that a slow spell of a busy machine hits both alike.
for (let run = 0; run < RUNS; run++) {
  for (const s of subjects) results.get(s.name).push(await coldStart(s));
}

console.log(`startup: spawn to first paint, ms (${RUNS} runs each, alternating${TASKS ? `; ${TASKS} tasks stored` : ""})`);
for (const [name, runs] of results) {
  const ms = runs.map((r) => r.ms);
  console.log(`  ${name.padEnd(11)} median ${median(ms).toFixed(0)}  min ${Math.min(...ms).toFixed(0)}  max ${Math.max(...ms).toFixed(0)}`);
}
const [app, empty] = [...results.values()];
const ratio = (pick) => (median(app.map(pick)) / median(empty.map(pick))).toFixed(2);
console.log(`  ratio       ${ratio((r) => r.ms)}`);

console.log(`peak PSS of the process tree, MB (median over runs; sampled every 100 ms for ${SETTLE_MS} ms after first paint)`);
for (const [name, runs] of results) {
  const peaks = runs.map((r) => total(r.peak));
  const typical = runs.find((r) => total(r.peak) === median(peaks)).peak;
  const split = Object.entries(typical).map(([proc, kb]) => `${proc} ${mb(kb)}`).join(", ");
  console.log(`  ${name.padEnd(11)} ${mb(median(peaks))}  (${split})`);
}
console.log(`  ratio       ${ratio((r) => total(r.peak))}`);

const bridge = await bridgeRoundTrips();
console.log(`bridge: ${bridge.calls} sequential page calls of app.getVersion, timed natively, us`);
console.log(`  round trip  median ${median(bridge.roundTrips)}  p95 ${quantile(bridge.roundTrips, 0.95)}`);
console.log(`  handling    median ${median(bridge.handling)}  p95 ${quantile(bridge.handling, 0.95)}`);
