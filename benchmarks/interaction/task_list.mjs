// The task list with 10,000 tasks stored, in the real window: from a press on "Tasks" in
// the sidebar to the first animation frame with the list's rows drawn, and from a jump to
// the list's end to the frame in which its last row is drawn. Each sample is timed on the
// page's own clock. Figures only: nothing here passes or fails.
// Run: MORROWLY_BIN=build/morrowly xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node task_list.mjs
import { setTimeout as sleep } from "node:timers/promises";
import { openWindow, scratch, tid, waitFor } from "../../tests/e2e/support/harness.mjs";
import { seedTasks } from "./seed.mjs";

const TASKS = Number(process.env.TASKS ?? 10_000);
const ROUNDS = Number(process.env.ROUNDS ?? 10);
const LIST = "[data-testid=task-list-body]";

// In the page: clicks `target` (or, for "end", scrolls it to its end), then resolves with the
// milliseconds until the first frame after `selector` matches something.
const TIME_UNTIL = `
  const [act, target, selector, done] = arguments;
  const start = performance.now();
  const check = () => {
    if (document.querySelector(selector)) requestAnimationFrame(() => done(performance.now() - start));
    else setTimeout(check, 1);
  };
  const element = document.querySelector(target);
  if (act === "end") element.scrollTop = element.scrollHeight;
  else element.click();
  check();`;

async function withCleanup(body) {
  const hooks = [];
  try {
    return await body({ after: (hook) => hooks.push(hook) });
  } finally {
    for (const hook of hooks.reverse()) await hook();
  }
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  return `median ${at(0.5)} ms  p95 ${at(0.95)} ms  max ${sorted.at(-1).toFixed(1)} ms  (${sorted.length} samples)`;
}

await withCleanup(async (t) => {
  const dirs = scratch(t);
  dirs.env.TZ = "UTC";
  dirs.env.MORROWLY_NOW = "2026-12-17T10:00:00Z";
  seedTasks(dirs, TASKS, "2026-12-17");
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("focus-card")), "the home screen", 60_000);

  const opens = [];
  const ends = [];
  for (let round = 0; round < ROUNDS; round++) {
    await window.script(`document.querySelector('.nav-item[data-path="/"]').click();`);
    await waitFor(() => window.visible(tid("screen-home")), "the home screen");
    await sleep(300);
    opens.push(
      await window.asyncScript(TIME_UNTIL, "click", '.nav-item[data-path="/tasks"]', `${LIST} .task-row`),
    );
    await sleep(300);
    const last = Number(await window.attribute(LIST, "data-item-count")) - 1;
    ends.push(
      await window.asyncScript(
        TIME_UNTIL,
        "end",
        ".content-inner",
        `${LIST} .list-item[data-index="${last}"] .task-row`,
      ),
    );
  }

  await window.quit();
  console.log(`task list with ${TASKS} tasks stored, on the page's clock`);
  console.log(`  "Tasks" pressed -> first rows drawn       ${summary(opens)}`);
  console.log(`  jump to the end -> last row drawn         ${summary(ends)}`);
});
