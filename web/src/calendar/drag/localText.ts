const two = (n: number) => String(n).padStart(2, "0");

/** An instant as the editor's local "yyyy-MM-ddTHH:mm" text. */
export function localInputText(iso: string): string {
  const at = new Date(iso);
  return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}T${two(at.getHours())}:${two(at.getMinutes())}`;
}

/** A slot's start and its end a quarter hour later, as the editor's local texts (minute 1440 is the next midnight). */
export function slotInputTexts(day: string, minute: number): [string, string] {
  const [y = 0, m = 1, d = 1] = day.split("-").map(Number);
  const at = (offset: number) => {
    const local = new Date(y, m - 1, d, 0, offset);
    return `${local.getFullYear()}-${two(local.getMonth() + 1)}-${two(local.getDate())}T${two(local.getHours())}:${two(local.getMinutes())}`;
  };
  return [at(minute), at(minute + 15)];
}
