import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../../bridge/fakeHost";
import { ContextMenuProvider } from "../../ui/contextMenu/ContextMenuProvider";
import type { CalendarActions } from "../actions";
import { TimeGrid } from "./TimeGrid";
import type { TimeGridBlock, TimeGridDay, TimeGridView } from "./types";

const ACCENT = { color: "#2563eb", onColor: "#ffffff", iconBg: "#1d4ed8", hasCategory: false };
const item = (taskId: string, day: string) => ({
  taskId,
  rowKey: taskId,
  title: `Task ${taskId}`,
  kind: "event",
  kindLabel: "Event",
  kindIcon: "calendar",
  done: false,
  critical: false,
  readOnly: false,
  displayDueDate: `${day}T14:00:00.000Z`,
  accent: ACCENT,
  tooltip: { title: `9:00 AM · Event · Task ${taskId}`, body: null },
});
const block = (taskId: string, day: string, place: Partial<TimeGridBlock>): TimeGridBlock => ({
  ...item(taskId, day),
  startMinute: 540,
  endMinuteExclusive: 600,
  column: 0,
  columnCount: 1,
  density: "standard",
  titleLines: 2,
  timeText: "9:00 AM",
  titlePrefix: null,
  details: null,
  ...place,
});
const day = (iso: string, rest: Partial<TimeGridDay>): TimeGridDay => ({
  day: iso,
  dayNumber: Number(iso.slice(8)),
  weekday: iso === "2026-12-14" ? "Mon" : "Tue",
  isToday: false,
  allDay: { items: [], moreCount: 0, moreText: null },
  blocks: [],
  hiddenCount: 0,
  hiddenText: null,
  ...rest,
});

const VIEW: TimeGridView = {
  view: "custom",
  day: "2026-12-14",
  today: "2026-12-14",
  firstDay: "2026-12-14",
  lastDay: "2026-12-15",
  title: "14–15 Dec 2026 · 2 days",
  hours: Array.from({ length: 24 }, (_, h) => `${h % 12 || 12} ${h < 12 ? "AM" : "PM"}`),
  slotTimes: Array.from({ length: 96 }, (_, i) => `${Math.floor(i / 4) % 12 || 12}:${String((i % 4) * 15).padStart(2, "0")} ${i < 48 ? "AM" : "PM"}`),
  nowMinute: 480,
  days: [
    day("2026-12-14", {
      isToday: true,
      blocks: [block("a", "2026-12-14", { columnCount: 2 }), block("b", "2026-12-14", { column: 1, columnCount: 2 })],
      hiddenCount: 1,
      hiddenText: "+1 more",
    }),
    day("2026-12-15", {
      allDay: { items: [{ ...item("c", "2026-12-15"), badgeFamily: "sky" }, { ...item("d", "2026-12-15"), badgeFamily: "sky" }], moreCount: 1, moreText: "+1 more" },
    }),
  ],
};

function makeActions(): CalendarActions {
  return {
    pickDay: vi.fn(),
    addTaskForDay: vi.fn(),
    createTimedTask: vi.fn(),
    editTask: vi.fn(),
    toggleTask: vi.fn(),
    deleteTask: vi.fn(),
    duplicateTask: vi.fn(),
    openTaskSheet: vi.fn(),
    openTaskMenu: vi.fn(),
  };
}

let host: FakeHost;
beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
afterEach(() => {
  removeFakeHost();
  document.documentElement.removeAttribute("data-grid-busy");
});

function show(actions = makeActions()) {
  host = installFakeHost({
    "calendar.beginGridDrag": () => ({
      drag: { kind: "move", taskId: "a" },
      target: { day: "2026-12-14", minuteOfDay: 540 },
    }),
    "calendar.dragPreview": () => ({ dayIso: "2026-12-14", startMinute: 540, endMinuteExclusive: 600, startText: "9:00 AM", endText: "10:00 AM" }),
    "calendar.finishSelection": () => ({
      start: "2026-12-14T14:00:00.000Z",
      end: "2026-12-14T15:00:00.000Z",
      left: 400,
      top: 300,
      summary: "Mon · 9–10 AM · 1 hr",
      category: "Work",
      categories: [{ name: "Work", color: "#7c3aed" }, { name: "Home", color: "#16a34a" }],
    }),
    "calendar.commitGridDrag": () => ({ taskId: "a", dueDate: "2026-12-14T14:00:00.000Z", endDate: null }),
    "tasks.addTask": () => ({ tasks: [] }),
  });
  render(
    <ContextMenuProvider>
      <TimeGrid view={VIEW} actions={actions} />
    </ContextMenuProvider>,
  );
  return actions;
}

function found<T>(value: T | null | undefined): T {
  if (value === null || value === undefined) throw new Error("not on the page");
  return value;
}
const blockOf = (taskId: string) => found(document.querySelector<HTMLElement>(`[data-testid="grid-block"][data-task-id="${taskId}"]`));
const calls = (method: string) => host.calls.filter((c) => c.method === method);

describe("the time grid", () => {
  it("places blocks by column, marks halved ones, and shows the day's extras", () => {
    show();
    const days = [...document.querySelectorAll<HTMLElement>(".grid-day")];
    const [mon, tue] = [found(days[0]), found(days[1])];
    expect(mon.querySelectorAll(".grid-slot[data-drop-kind='timed']")).toHaveLength(96);
    const place = found(blockOf("b").parentElement).style;
    expect([place.top, place.left, place.width]).toEqual(["37.5%", "50%", "50%"]);
    expect(Number.parseFloat(place.height)).toBeCloseTo((60 / 1440) * 100);
    expect(blockOf("a").dataset.halved).toBe("true");
    expect(within(mon).getByText("+1 more")).toBeTruthy();
    expect(mon.querySelector("[data-testid='grid-now']")).not.toBeNull();
    expect(tue.querySelector("[data-testid='grid-now']")).toBeNull();
    const cells = [...document.querySelectorAll<HTMLElement>(".grid-all-day-cell")];
    const [empty, busy] = [found(cells[0]), found(cells[1])];
    expect(within(empty).getByText("+ Add")).toBeTruthy();
    expect(within(busy).queryByText("+ Add")).toBeNull();
    expect(within(busy).getByText("+1 more")).toBeTruthy();
  });

  it("opens the sheet for a short press and starts nothing", async () => {
    const actions = show();
    fireEvent.pointerDown(blockOf("a"), { button: 0, pointerId: 1 });
    fireEvent.pointerUp(window, { button: 0, pointerId: 1 });
    expect(actions.openTaskSheet).toHaveBeenCalledWith("a", "grid");
    await new Promise((resolve) => setTimeout(resolve, 150));
    expect(calls("calendar.beginGridDrag")).toHaveLength(0);
  });

  it("turns a held press into a move of that appearance, and commits it once", async () => {
    const actions = show();
    fireEvent.pointerDown(blockOf("a"), { button: 0, pointerId: 1 });
    await waitFor(() => {
      expect(calls("calendar.beginGridDrag")).toHaveLength(1);
    });
    expect(calls("calendar.beginGridDrag")[0]?.params).toEqual(["move", { taskId: "a", displayDueDate: "2026-12-14T14:00:00.000Z", rowKey: "a" }]);
    expect(blockOf("a").dataset.hidden).toBe("true");
    fireEvent.pointerUp(window, { button: 0, pointerId: 1 });
    await waitFor(() => {
      expect(calls("calendar.commitGridDrag")).toHaveLength(1);
    });
    expect(actions.openTaskSheet).not.toHaveBeenCalled();
  });

  it("opens the quick add for marked slots and adds the titled event in the chosen category", async () => {
    show();
    const slot = found(document.querySelector<HTMLElement>(".grid-day [data-drop-minute='540']"));
    fireEvent.pointerDown(slot, { button: 0, pointerId: 2 });
    fireEvent.pointerUp(window, { button: 0, pointerId: 2, clientX: 300, clientY: 280 });
    const popover = await screen.findByTestId("quick-add");
    expect(within(popover).getByText("Mon · 9–10 AM · 1 hr")).toBeTruthy();
    expect(calls("calendar.finishSelection")[0]?.params.slice(0, 2)).toEqual([
      { dayIso: "2026-12-14", startMinuteOfDay: 540, endMinuteOfDay: 540 },
      { x: 300, y: 280 },
    ]);
    const add = within(popover).getByRole("button", { name: "Quick Add" });
    expect(add.hasAttribute("disabled") || add.getAttribute("aria-disabled") === "true" || add.hasAttribute("data-disabled")).toBe(true);
    fireEvent.click(within(popover).getByRole("button", { name: "Home" }));
    fireEvent.change(within(popover).getByPlaceholderText("Task title..."), { target: { value: "  Planning " } });
    await act(async () => {
      fireEvent.click(within(popover).getByRole("button", { name: "Quick Add" }));
      await Promise.resolve();
    });
    await waitFor(() => {
      expect(calls("tasks.addTask")[0]?.params).toEqual([
        { title: "Planning", kind: "event", dueDate: "2026-12-14T14:00:00.000Z", endDate: "2026-12-14T15:00:00.000Z", category: "Home" },
      ]);
    });
    await waitFor(() => {
      expect(screen.queryByTestId("quick-add")).toBeNull();
    });
  });
});

