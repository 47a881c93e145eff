import { describe, expect, it } from "vitest";
import { initials } from "./initials";

describe("initials", () => {
  it.each([
    ["Coming Soon", "CS"],
    ["ada lovelace byron", "AL"],
    ["  Cher  ", "C"],
    ["émile zola", "ÉZ"],
    ["", ""],
  ])("%j → %j", (name, expected) => {
    expect(initials(name)).toBe(expected);
  });
});
