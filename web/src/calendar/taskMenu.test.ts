import { describe, expect, it, vi } from "vitest";
import { taskMenuItems, type MenuCallbacks } from "./taskMenu";

const all = (): MenuCallbacks => ({ edit: vi.fn(), toggle: vi.fn(), duplicate: vi.fn(), remove: vi.fn() });
const labels = (items: { label: string; destructive?: boolean }[]) =>
  items.map((item) => (item.destructive ? `!${item.label}` : item.label));

describe("taskMenuItems", () => {
  it.each([
    ["an open task on the list", { done: false, readOnly: false }, "list", ["Edit task…", "Mark done", "Duplicate task", "!Delete"]],
    ["a done task on the grid", { done: true, readOnly: false }, "grid", ["Edit task…", "Mark not done", "Duplicate task", "!Delete"]],
    ["an imported event on the grid", { done: false, readOnly: true }, "grid", ["View ICS event…", "!Remove import"]],
    ["an imported event on the list", { done: false, readOnly: true }, "list", ["Edit task…", "Mark done", "Duplicate task", "!Delete"]],
  ] as const)("%s", (_, task, form, expected) => {
    expect(labels(taskMenuItems(task, form, all()))).toEqual(expected);
  });

  it("leaves out the entries whose action is not given, but always offers the toggle", () => {
    const toggle = vi.fn();
    const items = taskMenuItems({ done: false, readOnly: false }, "list", { toggle });
    expect(labels(items)).toEqual(["Mark done"]);
    items[0]?.onSelect();
    expect(toggle).toHaveBeenCalledOnce();
    expect(taskMenuItems({ done: false, readOnly: true }, "grid", { toggle })).toEqual([]);
  });
});
