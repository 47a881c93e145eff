// The calendar's week view with 1,000 repeating tasks stored, in the real window: from a
// press on "Calendar" in the sidebar to the first animation frame with the grid's blocks
// drawn; then a block held and carried across the week by a real pointer (xdotool), timing
// each pointer move from its handling to the next animation frame. Timed on the page's own
// clock. Figures only: nothing here passes or fails.
// Run: MORROWLY_BIN=build/morrowly xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node calendar_drag.mjs
import { spawnSync } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import { binary, openWindow, scratch, tid, waitFor, xdotool } from "../../tests/e2e/support/harness.mjs";
import { storeTasks } from "./seed.mjs";

const TASKS = Number(process.env.TASKS ?? 1_000);
const ROUNDS = Number(process.env.ROUNDS ?? 10);
const MOVES = Number(process.env.MOVES ?? 200);
const RULES = [
  { frequency: "daily", interval: 1 },
  { frequency: "weekly", interval: 1, weekdays: [1, 3, 5] },
  { frequency: "monthly", interval: 1 },
];

/** `count` repeating series starting over the fortnight before the shown week, at quarter hours from 06:00. */
function repeatingTasks(count) {
  return Array.from({ length: count }, (_, i) => {
    const start = Date.parse("2026-12-01T06:00:00.000Z") + (i % 14) * 86_400_000 + (i % 64) * 900_000;
    return {
      id: `00000000-0000-4000-8000-${String(200_000_000_000 + i)}`,
      kind: i % 3 === 0 ? "event" : "habit",
      title: `Repeating task number ${i}`,
      done: false,
      createdAt: "2026-01-01T09:00:00.000Z",
      updatedAt: "2026-01-01T09:00:00.000Z",
      children_tasks: [],
      dueDate: new Date(start).toISOString(),
      endDate: i % 2 === 0 ? new Date(start + 2_700_000).toISOString() : undefined,
      recurrence: RULES[i % 3],
      priority: ["low", "medium", "high"][i % 3],
      category: i % 4 === 0 ? "Work" : undefined,
      description: "A short description of the thing to do, some words long",
    };
  });
}

// In the page: clicks `selector`, then answers the milliseconds until the first frame after
// `drawn` matches something.
const TIME_UNTIL = `
  const [selector, drawn, done] = arguments;
  const start = performance.now();
  const check = () => {
    if (document.querySelector(drawn)) requestAnimationFrame(() => done(performance.now() - start));
    else setTimeout(check, 1);
  };
  document.querySelector(selector).click();
  check();`;

// In the page: for every pointer move, the time from its handling to the next frame.
const FRAME_RECORDER = `
  const samples = [];
  window.addEventListener("pointermove", () => {
    const start = performance.now();
    requestAnimationFrame(() => samples.push(performance.now() - start));
  }, { capture: true });
  window.__samples = samples;`;

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  return `median ${at(0.5)} ms  p95 ${at(0.95)} ms  max ${sorted.at(-1).toFixed(1)} ms  (${sorted.length} samples)`;
}

const cleanups = [];
try {
  const dirs = scratch({ after: (hook) => cleanups.push(hook) });
  dirs.env.TZ = "UTC";
  dirs.env.MORROWLY_NOW = "2026-12-14T08:00:00Z";
  const run = spawnSync(binary, ["--data-dir", dirs.data, "call", "settings.setCategoryConfigs", JSON.stringify([[{ name: "Work", color: "#3b82f6", icon: "briefcase" }]])], { env: dirs.env });
  if (run.status !== 0) throw new Error(String(run.stderr));
  storeTasks(dirs, repeatingTasks(TASKS));
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen", 60_000);

  const opens = [];
  for (let round = 0; round < ROUNDS; round++) {
    await window.script(`document.querySelector('.nav-item[data-path="/"]').click();`);
    await waitFor(() => window.visible(tid("screen-home")), "the home screen");
    await sleep(300);
    opens.push(await window.asyncScript(TIME_UNTIL, '.nav-item[data-path="/calendar"]', `${tid("time-grid")} ${tid("grid-block")}`));
    await sleep(300);
  }

  // Where the page lies in the X window, from one pointer move the page hears.
  const xid = await window.xid();
  await window.script(`window.addEventListener("pointermove", (e) => { window.__lastPointer = [e.clientX, e.clientY]; }, { capture: true });`);
  xdotool("mousemove", "--window", xid, "299", "299");
  xdotool("mousemove", "--window", xid, "300", "300");
  const [px, py] = await waitFor(() => window.script("return window.__lastPointer;"), "the pointer seen by the page");
  const pointTo = (x, y) => xdotool("mousemove", "--window", xid, String(Math.round(x + 300 - px)), String(Math.round(y + 300 - py)));

  await window.script(`const s = document.querySelector('${tid("time-grid")}');
    s.scrollTop += s.querySelector('[data-drop-minute="420"]').getBoundingClientRect().top - s.querySelector(".grid-head").getBoundingClientRect().bottom;`);
  const from = await window.script(`const b = [...document.querySelectorAll('${tid("grid-block")}')]
      .map((e) => e.getBoundingClientRect()).find((r) => r.top > 250 && r.bottom < innerHeight - 200 && r.left < 600);
    return b && { x: b.left + b.width / 2, y: b.top + b.height / 2 };`);
  if (!from) throw new Error("no block in view to carry");
  await window.script(FRAME_RECORDER);
  pointTo(from.x, from.y);
  xdotool("mousedown", "1");
  await sleep(200);
  for (let i = 0; i < MOVES; i++) {
    // Two days to the right and back, a few slots up and down, at a hand's pace.
    const phase = (i / MOVES) * 2 * Math.PI;
    pointTo(from.x + 120 * (1 - Math.cos(phase)), from.y + 80 * Math.sin(phase * 3));
    await sleep(8);
  }
  pointTo(from.x, from.y);
  await sleep(200);
  xdotool("mouseup", "1");
  const frames = await window.script("return window.__samples.slice();");

  await window.quit();
  console.log(`calendar week view with ${TASKS} repeating tasks stored`);
  console.log(`  "Calendar" pressed -> week grid drawn          ${summary(opens)}`);
  console.log(`  pointer move during a block drag -> next frame ${summary(frames)}`);
} finally {
  for (const hook of cleanups.reverse()) await hook();
}
