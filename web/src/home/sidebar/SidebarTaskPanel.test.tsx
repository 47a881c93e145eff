import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { DayTransitionContext, type DayTransition } from "../../blocks/useDayTransition";
import { installFakeHost, removeFakeHost, type FakeHost } from "../../bridge/fakeHost";
import { ContextMenuProvider } from "../../ui/contextMenu/ContextMenuProvider";
import type { TaskFocusState } from "../types";
import { SidebarTaskPanel } from "./SidebarTaskPanel";
import type { SidebarTaskRow, SidebarTasks } from "./types";

// The editor's own popup is tested with the editor; here only what the panel asks of it counts.
const editor = vi.hoisted(() => ({ openNew: vi.fn(), openTask: vi.fn() }));
vi.mock("../../tasks/editor/useTaskEditor", () => ({ useTaskEditor: () => editor }));

beforeAll(async () => {
  // Loaded ahead, so no test waits on the lazy layer's first compilation.
  await import("../../ui/contextMenu/ContextMenuLayer");
});

// Unmounted while the host still answers, so the panel's watch ends cleanly.
afterEach(() => {
  cleanup();
  removeFakeHost();
});

const row = (id: string, title: string, changes: Partial<SidebarTaskRow> = {}): SidebarTaskRow => ({
  id,
  title,
  done: false,
  focused: false,
  focusChip: null,
  detail: null,
  dragIntent: "focus",
  ...changes,
});

const ANSWER: SidebarTasks = {
  onHome: true,
  scopeLabel: "Morning",
  activeCount: 1,
  activeText: "1 active",
  tasks: [
    row("write", "Write report", { focused: true, focusChip: "Focus" }),
    row("meet", "Standup", { dragIntent: null, done: true }),
  ],
  emptyText: null,
  addButton: { label: "Add a task", presetBlock: "Morning" },
  menu: [
    { id: "edit-task", label: "Edit task", destructive: false },
    { id: "delete-task", label: "Delete", destructive: true },
  ],
};

const FOCUS: TaskFocusState = {
  focusedTaskId: null,
  draggedTaskId: null,
  taskDragIntent: null,
  isPointerDragging: false,
  dragPointer: { x: 0, y: 0 },
  dragGrabOffset: { x: 0, y: 0 },
};

const TRANSITION: DayTransition = {
  focusMode: "current-block",
  setFocusMode: () => undefined,
  switchFocusMode: () => undefined,
  isTransitionAnimationEnabled: false,
  setTransitionAnimationEnabled: () => undefined,
};

function Frame({ children }: { children: ReactNode }) {
  return (
    <MemoryRouter initialEntries={["/"]}>
      <ContextMenuProvider>
        <DayTransitionContext.Provider value={TRANSITION}>{children}</DayTransitionContext.Provider>
      </ContextMenuProvider>
    </MemoryRouter>
  );
}

async function renderPanel(): Promise<FakeHost> {
  const host = installFakeHost({
    "home.sidebarTasks": () => ANSWER,
    "home.deleteTask": () => ({ tasks: [], pendingDeletedIds: [], lastPulledAt: null }),
    "blocks.watchCurrentBlock": () => ({ name: "Morning", minute: 420, watchId: 7 }),
    "blocks.unwatchCurrentBlock": () => null,
    "taskFocus.setFocusedTaskId": () => FOCUS,
    "taskFocus.startTaskDrag": () => FOCUS,
    "taskFocus.updateDragPointer": () => FOCUS,
    "taskFocus.endTaskDrag": () => FOCUS,
    "taskFocus.carriedCard": (id) => ({ taskId: id, priorityText: "HIGH PRIORITY", dueText: "Today, 9:00 AM", title: "Write report" }),
  });
  render(
    <Frame>
      <SidebarTaskPanel labels />
    </Frame>,
  );
  await screen.findByText("Write report");
  return host;
}

const calls = (host: FakeHost, method: string) => host.calls.filter((c) => c.method === method).map((c) => c.params);
const rowButton = (title: string) => screen.getByText(title).closest("button") as HTMLButtonElement;

describe("the sidebar task panel", () => {
  it("focuses a clicked row and reads again when the current block changes", async () => {
    const host = await renderPanel();
    expect(calls(host, "home.sidebarTasks")).toEqual([["/", true, "current-block"]]);

    fireEvent.click(rowButton("Standup"));
    expect(calls(host, "taskFocus.setFocusedTaskId")).toEqual([["meet"]]);

    act(() => {
      host.emit("current-block-changed", { name: "Afternoon" });
    });
    await waitFor(() => {
      expect(calls(host, "home.sidebarTasks")).toHaveLength(2);
    });
  });

  it("carries only rows that have a drag intent, and ends the drag after the release", async () => {
    const host = await renderPanel();
    const draggable = rowButton("Write report");
    vi.spyOn(draggable, "getBoundingClientRect").mockReturnValue(DOMRect.fromRect({ x: 10, y: 100, width: 190, height: 30 }));

    fireEvent.pointerDown(rowButton("Standup"), { button: 0, pointerId: 1, clientX: 40, clientY: 140 });
    fireEvent.pointerDown(draggable, { button: 2, pointerId: 1, clientX: 40, clientY: 110 });
    expect(calls(host, "taskFocus.startTaskDrag")).toEqual([]);

    fireEvent.pointerDown(draggable, { button: 0, pointerId: 1, clientX: 40, clientY: 110 });
    expect(calls(host, "taskFocus.startTaskDrag")).toEqual([["write", 40, 110, 30, 10, "focus"]]);

    fireEvent.pointerMove(window, { pointerId: 1, clientX: 300, clientY: 200 });
    const ghost = screen.getByTestId("sidebar-task-ghost");
    expect(ghost.style.transform).toBe("translate3d(270px, 190px, 0)");
    await waitFor(() => {
      expect(ghost.dataset.lifted).toBe("true");
    });
    await waitFor(() => {
      expect(ghost.textContent).toBe("HIGH PRIORITYToday, 9:00 AMWrite report");
    });
    expect(calls(host, "taskFocus.updateDragPointer")).toEqual([[300, 200]]);

    fireEvent.pointerUp(window, { pointerId: 1, clientX: 300, clientY: 200 });
    // The release was a drop, not a click on the row.
    fireEvent.click(draggable);
    expect(screen.queryByTestId("sidebar-task-ghost")).toBeNull();
    await waitFor(() => {
      expect(calls(host, "taskFocus.endTaskDrag")).toHaveLength(1);
    });
    expect(calls(host, "taskFocus.setFocusedTaskId")).toEqual([]);
  });

  it("offers the answer's menu: Delete removes the task, Edit task opens the editor", async () => {
    const host = await renderPanel();
    fireEvent.contextMenu(rowButton("Standup"));
    fireEvent.click(await screen.findByRole("menuitem", { name: "Delete" }));
    await waitFor(() => {
      expect(calls(host, "home.deleteTask")).toEqual([["meet"]]);
    });

    fireEvent.contextMenu(rowButton("Write report"));
    fireEvent.click(await screen.findByRole("menuitem", { name: "Edit task" }));
    expect(editor.openTask).toHaveBeenCalledWith("write");
  });

  it("opens the new-task editor with the answer's block preset", async () => {
    await renderPanel();
    fireEvent.click(screen.getByRole("button", { name: "Add a task" }));
    expect(editor.openNew).toHaveBeenCalledWith({ block: "Morning" });
  });
});
