import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { MemoryRouter, useLocation, useNavigationType } from "react-router";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost, type FakeAnswers } from "../bridge/fakeHost";
import type { TaskState } from "../tasks/editor/types";
import { ContextMenuProvider } from "../ui/contextMenu/ContextMenuProvider";
import { PopupProvider } from "../ui/popup/PopupProvider";
import { CalendarPage } from "./CalendarPage";
import type { CalendarView, CalendarViewName, CompactItem, MonthCell } from "./types";

const TODAY = "2025-03-04";
const ACCENT = { color: "#dada2f", onColor: "#1c1917", iconBg: "#aaaa25", hasCategory: false };

function item(taskId: string, day: string): CompactItem {
  return {
    taskId,
    rowKey: taskId,
    title: `Task ${taskId}`,
    kind: "task",
    kindLabel: "Task",
    kindIcon: "check-square",
    done: false,
    critical: false,
    readOnly: false,
    displayDueDate: `${day}T14:00:00.000Z`,
    accent: ACCENT,
    dueText: "Mar 5, 2025, 9:00 AM",
  };
}

const addDays = (day: string, count: number) => {
  const date = new Date(`${day}T12:00:00Z`);
  date.setUTCDate(date.getUTCDate() + count);
  return date.toISOString().slice(0, 10);
};

/** A small stand-in of the core's answers: only what the page's own logic looks at. */
const readDay = (addressDay: string | null) => (addressDay && /^2025-03-\d\d$/.test(addressDay) ? addressDay : TODAY);

function viewOf(view: CalendarViewName, addressDay: string | null, count: number): CalendarView {
  const day = readDay(addressDay);
  const frame = { day, today: TODAY, customDayCount: count, title: `${view} of ${day}` };
  if (view === "month") {
    const days: MonthCell[] = Array.from({ length: 42 }, (_, i) => {
      const cellDay = addDays("2025-02-24", i);
      const items = cellDay === "2025-03-05" ? [item("a", cellDay)] : [];
      return { day: cellDay, dayNumber: Number(cellDay.slice(8)), inMonth: i >= 5 && i < 36, isToday: cellDay === TODAY, items, moreCount: 0, moreText: null };
    });
    return { ...frame, view, firstDay: "2025-02-24", lastDay: "2025-04-06", weekdays: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"], days };
  }
  if (view === "day") {
    const dayEntry = { day, dayNumber: 4, isToday: day === TODAY, countText: "0 due items", emptyText: "Nothing due", items: [] };
    return { ...frame, view, firstDay: day, lastDay: day, days: [dayEntry] };
  }
  return { ...frame, view, firstDay: day, lastDay: addDays(day, count - 1), hours: [], slotTimes: [], nowMinute: 600, days: [] };
}

const STATE: TaskState = { tasks: [], pendingDeletedIds: [], lastPulledAt: null } as unknown as TaskState;

function Address() {
  const location = useLocation();
  return <output data-testid="address" data-type={useNavigationType()}>{location.search}</output>;
}

function renderPage(search: string, answers: FakeAnswers = {}) {
  const host = installFakeHost({
    "calendar.view": viewOf,
    "calendar.navigate": (_view, day, move) => (move === "today" ? TODAY : addDays(readDay(day), move === "next" ? 1 : -1)),
    "calendar.readDayCount": (text) => (/^\d+$/.test(text) ? Math.min(14, Math.max(1, Number(text))) : null),
    "calendar.taskSheet": (taskId) => ({
      taskId,
      title: `Task ${taskId}`,
      statusLine: "Open · Due Mar 5, 2025",
      description: null,
      lines: ["Type: Task"],
      toggleLabel: "Mark done",
      readOnly: false,
      metadata: `{\n  "id": "${taskId}"\n}`,
    }),
    "tasks.toggleTask": () => STATE,
    ...answers,
  });
  const view = render(
    <MemoryRouter initialEntries={[`/calendar${search}`]}>
      <PopupProvider>
        <ContextMenuProvider>
          <CalendarPage />
          <Address />
        </ContextMenuProvider>
      </PopupProvider>
    </MemoryRouter>,
  );
  const viewCalls = () => host.calls.filter((c) => c.method === "calendar.view").map((c) => c.params);
  return { host, viewCalls, view };
}

const address = () => screen.getByTestId("address");
const title = () => screen.getByRole("heading", { level: 1 });

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
afterEach(removeFakeHost);

describe("CalendarPage", () => {
  it("reads the day from the address and leaves an invalid one alone until the person moves", async () => {
    const { viewCalls } = renderPage("?day=2025-02-30");
    await waitFor(() => {
      expect(title().getAttribute("aria-label")).toBe(`week of ${TODAY}`);
    });
    expect(viewCalls()[0]).toEqual(["week", "2025-02-30", 7]);

    // Today is already the current day: nothing to change.
    fireEvent.click(screen.getByRole("button", { name: "Today" }));
    await act(() => new Promise((settle) => setTimeout(settle, 20)));
    expect(address().textContent).toBe("?day=2025-02-30");

    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    await waitFor(() => {
      expect(address().textContent).toBe("?day=2025-03-05");
    });
    // The address is replaced, not added to the history.
    expect(address().dataset["type"]).toBe("REPLACE");
    await waitFor(() => {
      expect(title().getAttribute("aria-label")).toBe("week of 2025-03-05");
    });
  });

  it("asks for the view chosen, with the custom count the core read from the field", async () => {
    const { viewCalls } = renderPage("?day=2025-03-10");
    fireEvent.click(await screen.findByRole("button", { name: "Custom" }));
    const field = await screen.findByRole("spinbutton", { name: "Custom day count" });
    fireEvent.change(field, { target: { value: "20" } });
    await waitFor(() => {
      expect(viewCalls().at(-1)).toEqual(["custom", "2025-03-10", 14]);
    });
    fireEvent.change(field, { target: { value: "" } });
    fireEvent.blur(field);
    expect((field as HTMLInputElement).value).toBe("14");
  });

  it("cross-fades a new view over the old one, which is gone when the fade is over", async () => {
    const { container } = renderPage("?day=2025-03-10").view;
    const layers = () => [...container.querySelectorAll(".calendar-body-layer")].map((l) => [l.getAttribute("data-view"), l.getAttribute("data-fade")]);
    await waitFor(() => {
      expect(layers()).toEqual([["week", "in"]]);
    });
    fireEvent.click(screen.getByRole("button", { name: "Grid" }));
    await waitFor(() => {
      expect(layers()).toEqual([
        ["week", "out"],
        ["month", "in"],
      ]);
    });
    await waitFor(() => {
      expect(layers()).toEqual([["month", "in"]]);
    });
  });

  it("opens a month cell's day, and an item's sheet or menu without opening its day", async () => {
    const { host } = renderPage("?day=2025-03-04");
    fireEvent.click(await screen.findByRole("button", { name: "Grid" }));
    const grid = await screen.findByTestId("calendar-month");
    const cells = grid.querySelectorAll("[data-drop-kind='all-day']");
    expect(cells).toHaveLength(42);
    expect(grid.querySelector("[data-day='2025-03-10']")?.textContent).toBe("10—");

    const itemButton = within(grid).getByRole("button", { name: /Task a/ });
    fireEvent.contextMenu(itemButton);
    const menu = await screen.findByRole("menu", { name: "Context menu" });
    expect(within(menu).getAllByRole("menuitem").map((entry) => entry.textContent)).toEqual([
      "Edit task…",
      "Mark done",
      "Duplicate task",
      "Delete",
    ]);
    fireEvent.keyDown(menu, { key: "Escape" });

    fireEvent.click(itemButton);
    const sheet = await screen.findByTestId("calendar-task-sheet");
    await within(sheet).findByText("Open · Due Mar 5, 2025");
    expect(sheet.dataset["form"]).toBe("list");
    expect(address().textContent).toBe("?day=2025-03-04");
    fireEvent.click(within(sheet).getByRole("button", { name: "Toggle done" }));
    await waitFor(() => {
      expect(host.calls.some((c) => c.method === "tasks.toggleTask" && c.params[0] === "a")).toBe(true);
    });

    fireEvent.click(grid.querySelector("[data-day='2025-03-10']") as Element);
    await screen.findByTestId("calendar-day-list");
    expect(address().textContent).toBe("?day=2025-03-10");
    expect(screen.getByText("Nothing due")).toBeTruthy();
  });
});
