// A long session in the real window, to see whether memory keeps growing: a person moves
// between the screens, adds tasks through the command bar, completes tasks on the home
// screen's focus card (repeating ones too), carries an event across the calendar's week with
// a real pointer and opens the settings' pages, while the focus timer runs. Every minute
// the PSS of the app and of its web and network processes is written to a CSV file. What
// the session adds to the store is taken away again after every round, so that growth
// measures memory kept by the program, not data.
// Figures only: nothing here passes or fails. Run through run.sh; `--minutes N` (default
// 60), `--out FILE` (default soak-<time>.csv in the temporary folder), `--steps a,b` (only
// those steps of the round).
import { readFileSync, writeFileSync, appendFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { setTimeout as sleep } from "node:timers/promises";
import { MARK_BUTTON, childPids, coreCaller, openWindow, scratch, tid, waitFor, xdotool } from "../../tests/e2e/support/harness.mjs";
import { controls, openSettingsPage, resizePage } from "../../tests/e2e/support/page.mjs";
import { storeTasks } from "../interaction/seed.mjs";
import { CENSUS_KEYS, installCensus, readCensus } from "./census.mjs";

const { values: options } = parseArgs({
  options: {
    minutes: { type: "string", default: "60" },
    // A comma-separated subset of the round's steps, to find which of them keeps memory.
    steps: { type: "string" },
    out: { type: "string", default: join(tmpdir(), `soak-${new Date().toISOString().replace(/[:.]/g, "-")}.csv`) },
  },
});
const MINUTES = Number(options.minutes);
const OUT = options.out;
if (!(MINUTES > 0)) throw new Error("--minutes must be a positive number");

const DAY_MS = 86_400_000;
const today = new Date().toISOString().slice(0, 10); // the window runs in UTC
const dayIso = (offset, minute) => new Date(Date.parse(`${today}T00:00:00.000Z`) + offset * DAY_MS + minute * 60_000).toISOString();
// Together the blocks cover the day, so whatever the hour the focus card follows one of them.
const BLOCKS = [
  { name: "Night", startMinutes: 0, endMinutes: 480 },
  { name: "Work", startMinutes: 480, endMinutes: 1080 },
  { name: "Evening", startMinutes: 1080, endMinutes: 1439 },
];
const DRAGGED = "Soak weekly review";
// A day of this week other than today, in an evening the seeded tasks leave free, so the
// event is never folded into "+N more".
const weekday = (new Date(`${today}T00:00:00Z`).getUTCDay() + 6) % 7; // Monday 0
const DRAG_OFFSET = weekday === 0 ? 1 : -1;
const DRAG_DAY = dayIso(DRAG_OFFSET, 0).slice(0, 10);
const DRAG_SLOTS = [1200, 1290];
const SETTINGS_PAGES = ["appearance", "weather", "categories", "profile", "connected-calendars", "audio"];

/** A few hundred tasks: the first 60 open and due today across the blocks (every fifth repeats daily), the rest spread over weeks around today. */
function seedTasks() {
  const tasks = [];
  for (let i = 0; i < 300; i++) {
    const id = `00000000-0000-4000-8000-${String(300_000_000_000 + i)}`;
    const base = { id, createdAt: "2026-01-01T09:00:00.000Z", updatedAt: "2026-01-01T09:00:00.000Z", children_tasks: [] };
    if (i < 60) {
      const block = BLOCKS[i % 3];
      const minute = block.startMinutes + ((i * 7) % (block.endMinutes - block.startMinutes - 30));
      const repeats = i % 5 === 0;
      tasks.push({
        ...base,
        kind: repeats ? "habit" : "task",
        title: `${repeats ? "Daily" : "Today's"} task ${i}`,
        done: false,
        dueDate: dayIso(0, minute),
        recurrence: repeats ? { frequency: "daily", interval: 1 } : undefined,
        block: block.name,
        priority: ["low", "medium", "high"][i % 3],
        category: i % 2 ? "Work" : "Home",
      });
    } else {
      const start = dayIso((i % 43) - 21, 360 + (i % 48) * 15);
      tasks.push({
        ...base,
        kind: i % 4 === 0 ? "event" : "task",
        title: `Planned task ${i}`,
        done: i % 3 === 0,
        dueDate: start,
        endDate: i % 4 === 0 ? new Date(Date.parse(start) + 3_600_000).toISOString() : undefined,
        priority: ["low", "medium", "high"][i % 3],
        category: i % 2 ? "Work" : "Home",
        tags: i % 5 === 0 ? ["errand"] : undefined,
        description: "A short description of the thing to do, some words long",
      });
    }
  }
  tasks.push({
    id: "00000000-0000-4000-8000-399999999999",
    kind: "event",
    title: DRAGGED,
    done: false,
    createdAt: "2026-01-01T09:00:00.000Z",
    updatedAt: "2026-01-01T09:00:00.000Z",
    children_tasks: [],
    dueDate: dayIso(DRAG_OFFSET, DRAG_SLOTS[0]),
    endDate: dayIso(DRAG_OFFSET, DRAG_SLOTS[0] + 60),
  });
  return tasks;
}

/** The process and all its descendants. */
const tree = (pid) => [pid, ...childPids(pid).flatMap(tree)];

/** PSS in kB of the app, its web process, its network process and anything else it started. */
function sample(appPid) {
  const kb = { morrowly: 0, web: 0, network: 0, other: 0 };
  for (const pid of tree(appPid)) {
    try {
      const pss = Number(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+)/m)[1]);
      const name = readFileSync(`/proc/${pid}/comm`, "utf8").trim();
      const kind = pid === appPid ? "morrowly" : name.startsWith("WebKitWeb") ? "web" : name.startsWith("WebKitNetwork") ? "network" : "other";
      kb[kind] += pss;
    } catch {
      // the process ended between listing and reading
    }
  }
  return { ...kb, total: kb.morrowly + kb.web + kb.network + kb.other };
}

/** Least-squares slope of `key` over the samples, kB per minute. */
function slope(samples, key) {
  const n = samples.length;
  const mx = samples.reduce((s, r) => s + r.minute, 0) / n;
  const my = samples.reduce((s, r) => s + r[key], 0) / n;
  const sxx = samples.reduce((s, r) => s + (r.minute - mx) ** 2, 0);
  return sxx ? samples.reduce((s, r) => s + (r.minute - mx) * (r[key] - my), 0) / sxx : 0;
}

function report(samples) {
  const KEYS = ["morrowly", "web", "network", "other", "total"];
  const at = (minute) => samples.findLast((r) => r.minute <= minute) ?? samples[0];
  const first = samples[0];
  const tenth = at(10);
  const last = samples.at(-1);
  const tail = samples.filter((r) => r.minute >= last.minute - 30);
  const mb = (kb) => (kb / 1024).toFixed(1).padStart(7);
  const signed = (kb) => `${kb >= 0 ? "+" : ""}${(kb / 1024).toFixed(1)}`.padStart(7);
  console.log(`PSS, MB (${samples.length} samples, one a minute; ${OUT})`);
  console.log(`  process    start  min ${String(tenth.minute).padStart(2)}  min ${String(last.minute).padStart(2)}   growth  since min ${tenth.minute}  last ${last.minute - tail[0].minute} min slope`);
  for (const key of KEYS) {
    const perMinute = slope(tail, key);
    console.log(
      `  ${key.padEnd(9)}${mb(first[key])} ${mb(tenth[key])} ${mb(last[key])}  ${signed(last[key] - first[key])}  ${signed(last[key] - tenth[key])}      ${perMinute >= 0 ? "+" : ""}${perMinute.toFixed(0)} kB/min`,
    );
  }
  console.log(`page census at start, min ${tenth.minute}, min ${last.minute}`);
  for (const key of CENSUS_KEYS) console.log(`  ${key.padEnd(10)} ${[first, tenth, last].map((r) => String(r[key]).padStart(6)).join(" ")}`);
}

const cleanups = [];
try {
  const dirs = scratch({ after: (hook) => cleanups.push(hook) });
  dirs.env = { ...dirs.env, TZ: "UTC", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8" };
  const cli = coreCaller(dirs);
  cli("blocks.saveBlocks", [BLOCKS]);
  cli("settings.setCategoryConfigs", [[{ name: "Work", color: "#7c3aed" }, { name: "Home", color: "#16a34a" }]]);
  const seeded = seedTasks();
  storeTasks(dirs, seeded);
  const seededById = new Map(seeded.map((task) => [task.id, task]));

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen", 60_000);
  await resizePage(window, 1280, 900);
  const { click } = controls(window);
  const xid = await window.xid();

  const go = async (path, screen) => {
    await window.click(`nav a[href="${path}"]`);
    await waitFor(() => window.visible(tid(screen)), `the screen ${screen}`);
  };

  // The focus timer runs all along: started here, and again whenever a phase has ended.
  const keepTimerRunning = async () => {
    const page = tid("screen-pomodoro");
    const running = () => window.script(MARK_BUTTON, page, "Pause timer");
    await waitFor(async () => {
      if (await running()) return true;
      if (await window.script(MARK_BUTTON, page, "Start timer")) await window.click("[data-e2e-target]");
      // One button starts and pauses: a second press before the first is drawn would undo it.
      return waitFor(running, "the timer running", 3000).catch(() => false);
    }, "the timer started", 30_000);
  };

  let completed = 0;
  const completeOnFocusCard = async (count) => {
    for (let i = 0; i < count; i++) {
      const before = await window.text(tid("focus-card"));
      // Clicked from the page: a pointer left on the button would keep its tooltip over it.
      const pressed = await window.script(`const b = document.querySelector('button[aria-label="Mark as complete"]');
        if (b) b.click();
        return !!b;`);
      if (!pressed) return;
      await waitFor(async () => (await window.text(tid("focus-card"))) !== before, "the focus card to move on");
      completed++;
    }
  };

  let added = 0;
  const addThroughBar = async () => {
    const field = 'input[aria-label="Global command input"]';
    await window.press("ctrl+k");
    await waitFor(() => window.script("return document.activeElement?.matches(arguments[0]);", field), "the bar focused");
    const line = `!low @today Soak errand ${++added} #soak`;
    xdotool("type", "--delay", "10", line);
    await waitFor(async () => (await window.script("return document.querySelector(arguments[0]).value;", field)) === line, "the line typed");
    await window.press("Return");
    await waitFor(async () => (await window.script("return document.querySelector(arguments[0]).value;", field)) === "", "the line added");
    await window.press("Escape");
  };

  // Where the page lies in the X window, from one pointer move the page hears (once: the
  // page keeps its listener for the whole session).
  await window.script(`window.addEventListener("pointermove", (e) => { window.__lastPointer = [e.clientX, e.clientY]; }, { capture: true });`);
  xdotool("mousemove", "--window", xid, "299", "299");
  xdotool("mousemove", "--window", xid, "300", "300");
  const [px, py] = await waitFor(() => window.script("return window.__lastPointer;"), "the pointer seen by the page");
  const pointTo = ({ x, y }) => xdotool("mousemove", "--window", xid, String(Math.round(x + 300 - px)), String(Math.round(y + 300 - py)));

  let dragTo = DRAG_SLOTS[1];
  let dragged = 0;
  const dragOnWeek = async () => {
    await click(tid("screen-calendar"), "Week");
    await waitFor(() => window.visible(`.calendar-body-layer[data-view="week"]`), "the week view");
    await window.script(`const s = document.querySelector('${tid("time-grid")}');
      const slot = s.querySelector('[data-drop-day="${DRAG_DAY}"][data-drop-minute="1140"]').getBoundingClientRect();
      s.scrollTop += slot.top - s.querySelector(".grid-head").getBoundingClientRect().bottom;`);
    await sleep(300);
    const box = await waitFor(
      () =>
        window.script(
          `const b = [...document.querySelectorAll('${tid("grid-block")}')].find((e) => e.querySelector(".grid-block-title")?.textContent === arguments[0]);
           if (!b) return null;
           const r = b.getBoundingClientRect();
           return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`,
          DRAGGED,
        ),
      "the dragged event's block",
    );
    const target = await window.script(
      `const r = document.querySelector('[data-drop-kind="timed"][data-drop-day="${DRAG_DAY}"][data-drop-minute="${dragTo}"]').getBoundingClientRect();
       return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`,
    );
    // Held at its middle and let go over the slot where it is to start, as a person does.
    pointTo(box);
    xdotool("mousedown", "1");
    await sleep(250);
    for (let i = 1; i <= 8; i++) {
      pointTo({ x: box.x + ((target.x - box.x) * i) / 8, y: box.y + ((target.y - box.y) * i) / 8 });
      await sleep(16);
    }
    xdotool("mouseup", "1");
    const moved = dragTo;
    dragTo = dragTo === DRAG_SLOTS[1] ? DRAG_SLOTS[0] : DRAG_SLOTS[1];
    await waitFor(
      () => Date.parse(cli("tasks.getState").tasks.find((t) => t.title === DRAGGED).dueDate) === Date.parse(dayIso(DRAG_OFFSET, moved)),
      `the event moved to minute ${moved}`,
    ).catch(() => {
      dragTo = moved; // missed: aim at the same slot again next round
      throw new Error(`the drag to minute ${moved} did not land`);
    });
    dragged++;
    await waitFor(async () => !(await window.visible(tid("grid-follower"))), "the drag over");
  };

  let settingsPage = 0;
  const visitSettings = async () => {
    await openSettingsPage(window, SETTINGS_PAGES[settingsPage++ % SETTINGS_PAGES.length]);
    await sleep(300);
    await click('button[aria-label="Close settings"]', "", "self");
    await waitFor(async () => !(await window.visible(tid("settings-overlay"))), "the settings closed");
  };

  // Puts the store back as it was seeded: added tasks and done copies go, completed tasks
  // reopen, repeating and dragged ones return to their day.
  const trimStore = () => {
    const state = cli("tasks.getState");
    for (const task of state.tasks) {
      const seed = seededById.get(task.id);
      if (!seed) {
        cli("tasks.removeTask", [task.id]);
      } else if (seed.recurrence && task.dueDate !== seed.dueDate) {
        cli("tasks.setTaskSchedule", [task.id, seed.dueDate, seed.endDate ?? null]);
      } else if (!seed.recurrence && task.done !== seed.done) {
        cli("tasks.toggleTask", [task.id]);
      }
    }
    const pending = cli("tasks.getState").pendingDeletedIds;
    if (pending.length) cli("tasks.clearPendingDeletedIds", [pending]);
  };

  const ROUND = [
    ["home", async () => {
      await go("/", "screen-home");
      await completeOnFocusCard(3);
    }],
    ["command bar", addThroughBar],
    ["tasks", () => go("/tasks", "screen-tasks")],
    ["calendar", async () => {
      await go("/calendar", "screen-calendar");
      for (const [label, view] of [["Grid", "month"], ["Day", "day"]]) {
        await click(tid("screen-calendar"), label);
        await waitFor(() => window.visible(`.calendar-body-layer[data-view="${view}"]`), `the ${view} view`);
        await sleep(300);
      }
    }],
    ["drag", async () => {
      await go("/calendar", "screen-calendar");
      await dragOnWeek();
    }],
    ["blocks", () => go("/blocks", "screen-blocks")],
    ["pomodoro", async () => {
      await go("/pomodoro", "screen-pomodoro");
      await keepTimerRunning();
    }],
    ["settings", visitSettings],
    ["store trimmed", trimStore],
  ];
  const chosen = options.steps?.split(",").map((name) => name.trim());
  const unknown = chosen?.filter((name) => !ROUND.some(([step]) => step === name));
  if (unknown?.length) throw new Error(`unknown steps ${unknown.join(", ")}; known: ${ROUND.map(([name]) => name).join(", ")}`);
  const steps = chosen ? ROUND.filter(([name]) => chosen.includes(name) || name === "store trimmed") : ROUND;

  const samples = [];
  const started = Date.now();
  writeFileSync(OUT, `minute,morrowly_kb,web_kb,network_kb,other_kb,total_kb,${CENSUS_KEYS.join(",")}\n`);
  let lastSampleAt = 0;
  const record = async () => {
    lastSampleAt = Date.now();
    const row = { minute: Math.round((Date.now() - started) / 60_000), ...sample(window.appPid) };
    const census = await readCensus(window);
    for (const key of CENSUS_KEYS) row[key] = census?.[key] ?? "";
    samples.push(row);
    appendFileSync(OUT, `${[row.minute, row.morrowly, row.web, row.network, row.other, row.total, ...CENSUS_KEYS.map((k) => row[k])].join(",")}\n`);
    console.log(`minute ${row.minute}: total ${(row.total / 1024).toFixed(1)} MB; ${CENSUS_KEYS.map((k) => `${k} ${row[k]}`).join(", ")}`);
  };

  await go("/pomodoro", "screen-pomodoro");
  await keepTimerRunning();
  await installCensus(window);
  await record();
  const timer = setInterval(() => void record(), 60_000);
  const deadline = started + MINUTES * 60_000;
  let rounds = 0;
  const failures = new Map();
  let failedInARow = 0;
  try {
    while (Date.now() < deadline) {
      for (const [name, step] of steps) {
        if (Date.now() >= deadline) break;
        try {
          await step();
          failedInARow = 0;
        } catch (error) {
          // One missed step is logged and the session goes on; a window that no longer answers ends it.
          failures.set(name, (failures.get(name) ?? 0) + 1);
          console.log(`round ${rounds + 1}, ${name}: ${error.message}`);
          await window.press("Escape").catch(() => {});
          if (++failedInARow >= 30) throw new Error("thirty steps failed in a row: the window no longer answers");
        }
      }
      rounds++;
    }
  } finally {
    clearInterval(timer);
  }
  // The last minute's sample, at the deadline, unless the timer has just taken it.
  if (Date.now() - lastSampleAt > 30_000) await record();
  console.log(`${rounds} rounds: ${added} tasks added through the bar, ${completed} completed, ${dragged} drags; missed steps: ${failures.size ? [...failures].map(([n, c]) => `${n} ${c}`).join(", ") : "none"}`);
  report(samples);
  await window.quit();
} finally {
  for (const hook of cleanups.reverse()) await hook();
}
