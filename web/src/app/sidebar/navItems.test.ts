import { describe, expect, it } from "vitest";
import { appItems, defaultItems, isActive, movePath, orderItems } from "./navItems";

const paths = (items: { path: string }[]) => items.map((item) => item.path);
const TASKS = defaultItems("tasks", []);

describe("orderItems", () => {
  it.each<[string, string[] | undefined, string[]]>([
    ["no order", undefined, ["/", "/tasks", "/calendar", "/blocks", "/pomodoro"]],
    ["an order naming no item", ["/spotify", "/nowhere"], ["/", "/tasks", "/calendar", "/blocks", "/pomodoro"]],
    ["only Calendar named", ["/calendar"], ["/calendar", "/", "/tasks", "/blocks", "/pomodoro"]],
    ["a full order", ["/pomodoro", "/blocks", "/calendar", "/tasks", "/"], ["/pomodoro", "/blocks", "/calendar", "/tasks", "/"]],
    ["unknown paths among known ones", ["/x", "/blocks", "/y", "/"], ["/blocks", "/", "/tasks", "/calendar", "/pomodoro"]],
  ])("%s", (_name, order, expected) => {
    expect(paths(orderItems(TASKS, order))).toEqual(expected);
  });

  it("reapplies the apps order to a list rebuilt after a pin", () => {
    const order = ["/toolkit/classes", "/toolkit"];
    expect(paths(orderItems(appItems(["classes"]), order))).toEqual(["/toolkit/classes", "/toolkit"]);
    expect(paths(orderItems(appItems(["spotify", "classes"]), order))).toEqual([
      "/toolkit/classes",
      "/toolkit",
      "/spotify",
    ]);
  });
});

describe("appItems", () => {
  it("puts Toolbox first, then the known pinned panels in pinned order", () => {
    expect(appItems(["classes", "weather", "spotify"]).map((item) => item.label)).toEqual([
      "Toolbox",
      "Classes",
      "Spotify",
    ]);
  });
});

describe("movePath", () => {
  it.each([
    [1, -1, ["b", "a", "c"]],
    [1, 1, ["a", "c", "b"]],
    [0, -1, ["a", "b", "c"]],
    [2, 1, ["a", "b", "c"]],
  ])("moves the item at %s by %s", (from, delta, expected) => {
    expect(movePath(["a", "b", "c"], from, delta)).toEqual(expected);
  });
});

describe("isActive", () => {
  it.each([
    ["/", "/", true],
    ["/", "/tasks", false],
    ["/tasks", "/tasks/today", true],
    ["/toolkit", "/toolkit/classes", true],
    ["/calendar", "/", false],
  ])("%s at %s: %s", (item, pathname, active) => {
    expect(isActive(item, pathname)).toBe(active);
  });
});
