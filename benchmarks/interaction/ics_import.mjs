// Importing a calendar file of 100,000 events through the connected-calendars page, in the
// real window: the file is chosen in the desktop's file chooser, and while it is read and
// added the page's frames are timed (the gap between animation frames) and the progress
// bar's values are collected; then the time from the chooser's Return to the status line,
// against the command-line import of the same file into a fresh data folder. Figures only:
// nothing here passes or fails.
// Run: MORROWLY_BIN=build/morrowly xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node ics_import.mjs
import { spawnSync } from "node:child_process";
import { statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { binary, openWindow, pickFile, scratch, tid, waitFor } from "../../tests/e2e/support/harness.mjs";

const EVENTS = Number(process.env.EVENTS ?? 100_000);

/** `count` one-hour events with their own UIDs, spread over two years from 2026. */
function calendarText(count) {
  const lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Morrowly benchmark//EN"];
  const start = Date.parse("2026-01-01T08:00:00Z");
  const stamp = (ms) => new Date(ms).toISOString().replace(/[-:]/g, "").replace(/\.\d+/, "");
  for (let i = 0; i < count; i++) {
    const at = start + (i % 730) * 86_400_000 + (i % 40) * 900_000;
    lines.push(
      "BEGIN:VEVENT",
      `UID:bench-${i}@morrowly`,
      `SUMMARY:Imported event number ${i}`,
      `DTSTART:${stamp(at)}`,
      `DTEND:${stamp(at + 3_600_000)}`,
      i % 3 === 0 ? "LOCATION:Room 4" : "CATEGORIES:WORK",
      "END:VEVENT",
    );
  }
  lines.push("END:VCALENDAR", "");
  return lines.join("\r\n");
}

// In the page: the gap between animation frames, and every value the progress bar shows,
// until `window.__stopRecording()`.
const RECORDER = `
  const frames = [];
  const bar = [];
  let last = performance.now();
  let running = true;
  const tick = (now) => {
    frames.push(now - last);
    last = now;
    if (running) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  const observer = new MutationObserver(() => {
    const value = document.querySelector('[data-testid="ics-progress"]')?.getAttribute("aria-valuenow");
    if (value !== undefined && value !== null && bar.at(-1) !== value) bar.push(value);
  });
  observer.observe(document.body, { subtree: true, childList: true, attributes: true });
  window.__stopRecording = () => {
    running = false;
    observer.disconnect();
    return { frames, bar };
  };`;

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  return `median ${at(0.5)} ms  p95 ${at(0.95)} ms  max ${sorted.at(-1).toFixed(1)} ms  (${sorted.length} frames)`;
}

const cleanups = [];
try {
  const dirs = scratch({ after: (hook) => cleanups.push(hook) });
  dirs.env.TZ = "UTC";
  dirs.env.MORROWLY_NOW = "2026-12-17T10:00:00Z";
  const file = join(dirs.root, "big.ics");
  writeFileSync(file, calendarText(EVENTS));
  const megabytes = (statSync(file).size / 1024 / 1024).toFixed(1);

  // The command line, into a data folder of its own.
  const cliData = join(dirs.root, "cli-data");
  const cliStart = performance.now();
  const cli = spawnSync(binary, ["--data-dir", cliData, "import", file], { env: dirs.env, encoding: "utf8", timeout: 600_000 });
  const cliMs = performance.now() - cliStart;
  if (cli.status !== 0) throw new Error(`the command-line import failed: ${cli.stderr}`);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen", 60_000);
  await waitFor(async () => {
    await window.script("window.dispatchEvent(new Event('mwy:open-settings'));");
    return waitFor(() => window.visible(tid("settings-card-connected-calendars")), "the settings", 2000).catch(() => false);
  }, "the settings to open");
  await window.click(tid("settings-card-connected-calendars"));
  await waitFor(() => window.visible(tid("ics-choose")), "the connected-calendars page");

  await window.click(tid("ics-choose"));
  await window.script(RECORDER);
  await pickFile("Import calendar file", file);
  const chosenAt = performance.now();
  const status = await waitFor(
    async () => {
      const text = await window.text(tid("ics-status"));
      return text?.startsWith("Imported") ? text : null;
    },
    "the status line",
    600_000,
  );
  const windowMs = performance.now() - chosenAt;
  const { frames, bar } = await window.script("return window.__stopRecording();");

  await window.quit();
  console.log(`importing ${EVENTS} events (${megabytes} MB)`);
  console.log(`  command line: ${cli.stdout.trim()}  ${(cliMs / 1000).toFixed(2)} s (process start to exit)`);
  console.log(`  window: ${status}  ${(windowMs / 1000).toFixed(2)} s (chooser's Return to status line)`);
  console.log(`  frames while importing        ${summary(frames)}`);
  console.log(`  progress bar values seen      ${bar.length} (${bar.slice(0, 8).join(", ")}${bar.length > 8 ? ", …" : ""})`);
} finally {
  for (const hook of cleanups.reverse()) await hook();
}
