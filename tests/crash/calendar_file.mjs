// A calendar file of many events, all under one UID prefix, so that after a restart the
// events of one import can be counted: all of them or none.
import { writeFileSync } from "node:fs";

const DAY_MS = 86_400_000;

const stamp = (ms) => new Date(ms).toISOString().replace(/[-:]/g, "").replace(/\.\d{3}/, "");

/** Writes `count` one-hour events starting tomorrow to `file`; gives the UID prefix's pattern. */
export function writeCalendarFile(file, prefix, count) {
  const first = Math.ceil(Date.now() / DAY_MS) * DAY_MS + 9 * 3_600_000;
  const lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Morrowly crash harness//EN"];
  for (let i = 0; i < count; i += 1) {
    // Spread over the next 60 days, a few minutes apart, inside the import's window.
    const start = first + (i % 60) * DAY_MS + Math.floor(i / 60) * 600_000;
    lines.push(
      "BEGIN:VEVENT",
      `UID:${prefix}-${i}`,
      `DTSTAMP:${stamp(start)}`,
      `DTSTART:${stamp(start)}`,
      `DTEND:${stamp(start + 3_600_000)}`,
      `SUMMARY:Imported ${prefix} ${i}`,
      "END:VEVENT",
    );
  }
  lines.push("END:VCALENDAR", "");
  writeFileSync(file, lines.join("\r\n"));
}
