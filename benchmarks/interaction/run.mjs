// Two interactions of the real window with 10,000 tasks stored: a keystroke in the command
// bar until its reading (chips and summary) is drawn, and "Mark as complete" on the home
// screen's focus card until the next task is drawn. Each sample runs from the page's
// handling of the input event to the first animation frame after the page changed.
// Figures only: nothing here passes or fails. Run through run.sh.
import { setTimeout as sleep } from "node:timers/promises";
import { openWindow, scratch, tid, waitFor, xdotool } from "../../tests/e2e/support/harness.mjs";
import { seedTasks } from "./seed.mjs";

const TASKS = Number(process.env.TASKS ?? 10_000);
const KEYS = Number(process.env.KEYS ?? 60);
const COMPLETES = Number(process.env.COMPLETES ?? 30);
const FIELD = 'input[aria-label="Global command input"]';

async function withCleanup(body) {
  const hooks = [];
  try {
    return await body({ after: (hook) => hooks.push(hook) });
  } finally {
    for (const hook of hooks.reverse()) await hook();
  }
}

// Records, for every input event of `eventType`, the time from its handling to the frame after
// the first change inside `watched`.
const RECORDER = `
  const [eventType, watched] = arguments;
  const samples = [];
  let pending = null;
  document.addEventListener(eventType, () => { pending = performance.now(); }, true);
  new MutationObserver(() => {
    if (pending === null) return;
    const start = pending;
    pending = null;
    requestAnimationFrame(() => samples.push(performance.now() - start));
  }).observe(document.querySelector(watched), { subtree: true, childList: true, characterData: true });
  window.__samples = samples;`;

const samples = (window) => window.script("return window.__samples.slice();");

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  return `median ${at(0.5)} ms  p95 ${at(0.95)} ms  max ${sorted.at(-1).toFixed(1)} ms  (${sorted.length} samples)`;
}

await withCleanup(async (t) => {
  const dirs = scratch(t);
  dirs.env.TZ = "UTC";
  dirs.env.MORROWLY_NOW = "2026-12-17T10:00:00Z";
  if (process.env.TRACE_BRIDGE) dirs.env.MORROWLY_TRACE_BRIDGE = process.env.TRACE_BRIDGE;
  seedTasks(dirs, TASKS, "2026-12-17");
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("focus-card")), "the home screen's focus card", 60_000);

  // Keystrokes: a person typing a line key by key.
  await window.script(RECORDER, "keydown", tid("command-bar"));
  await window.press("ctrl+k");
  await waitFor(() => window.script("return document.activeElement?.matches(arguments[0]);", FIELD), "the bar focused");
  const line = "!high @today Write the quarterly report for the team %Work #planning ".repeat(3).slice(0, KEYS);
  for (const ch of line) {
    const before = (await samples(window)).length;
    xdotool("type", ch);
    await waitFor(async () => (await samples(window)).length > before, "the reading after a key", 5000).catch(() => {});
    await sleep(30); // a fast typist's pace
  }
  const keys = await samples(window);
  await window.press("Escape");

  // Completing the focused task: the card moves on to the next open task.
  await window.script(RECORDER, "click", tid("focus-card"));
  for (let i = 0; i < COMPLETES; i++) {
    const before = (await samples(window)).length;
    // Clicked from the page: the pointer would stay on the button and its tooltip would cover it.
    await window.script(`document.querySelector('button[aria-label="Mark as complete"]').click();`);
    await waitFor(async () => (await samples(window)).length > before, "the next task drawn", 5000);
    await sleep(200);
  }
  const completes = await samples(window);

  await window.quit(); // writes the bridge trace, when one was asked for
  console.log(`interaction with ${TASKS} tasks stored, input event to the frame after the change`);
  console.log(`  keystroke in the command bar -> reading drawn   ${summary(keys)}`);
  console.log(`  complete on the focus card -> next task drawn   ${summary(completes)}`);
});
