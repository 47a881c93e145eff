import { describe, expect, it } from "vitest";
import { localInputText, slotInputTexts } from "./localText";

describe("editor texts", () => {
  it("writes an instant in local wall-clock time", () => {
    const at = new Date(2026, 11, 14, 9, 5);
    expect(localInputText(at.toISOString())).toBe("2026-12-14T09:05");
  });

  it.each([
    ["2026-12-14", 540, ["2026-12-14T09:00", "2026-12-14T09:15"]],
    ["2026-12-31", 1425, ["2026-12-31T23:45", "2027-01-01T00:00"]],
  ])("gives the slot %s at minute %i and its end", (day, minute, texts) => {
    expect(slotInputTexts(day, minute)).toEqual(texts);
  });
});
