/** Whether a dropped file is a calendar file: named .ics, or typed as calendar text. */
export function isCalendarFile(file: { name: string; type: string }): boolean {
  return file.name.toLowerCase().endsWith(".ics") || file.type === "text/calendar";
}

/** Whether a drag carries files from the desktop (rather than text or a page element). */
export function carriesFiles(transfer: DataTransfer | null): boolean {
  return transfer !== null && Array.from(transfer.types).includes("Files");
}
