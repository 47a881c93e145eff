import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { ContextMenuProvider } from "../../ui/contextMenu/ContextMenuProvider";
import { TaskRow } from "./TaskRow";
import type { RowItem } from "./types";
import type { RowActions } from "./useRowActions";

beforeAll(async () => {
  // Loaded ahead, so the first menu does not wait on the lazy layer's compilation.
  await import("../../ui/contextMenu/ContextMenuLayer");
});

function renderRow(done: boolean) {
  const actions: RowActions = { toggle: vi.fn(), edit: vi.fn(), remove: vi.fn(), removeTag: vi.fn(), create: vi.fn() };
  const item: RowItem = {
    type: "row",
    key: "row:t1",
    task: { id: "t1", title: "Pack gym bag", done, kind: "task" },
    chips: { block: "Morning", dueText: "Mar 4, 2026, 9:00 AM", tags: ["Gym-Bag"] },
    inStack: false,
  };
  render(
    <ContextMenuProvider>
      <TaskRow item={item} actions={actions} />
    </ContextMenuProvider>,
  );
  return { actions, row: screen.getByRole("button", { name: /Pack gym bag/ }) };
}

describe("a task row", () => {
  it("toggles on a press, Enter or Space, but not from its edit button or its chips", () => {
    const { actions, row } = renderRow(false);
    fireEvent.click(row);
    fireEvent.keyDown(row, { key: "Enter" });
    fireEvent.keyDown(row, { key: " " });
    expect(actions.toggle).toHaveBeenCalledTimes(3);

    fireEvent.click(screen.getByRole("button", { name: "Edit task" }));
    fireEvent.click(screen.getByRole("button", { name: "Remove tag Gym-Bag" }));
    fireEvent.click(screen.getByText("Morning"));
    expect(actions.toggle).toHaveBeenCalledTimes(3);
    expect(actions.edit).toHaveBeenCalledWith("t1");
    expect(actions.removeTag).toHaveBeenCalledWith("t1", "Gym-Bag");
  });

  // [done, the toggle's label]
  it.each([
    [false, "Mark Done"],
    [true, "Mark Not Done"],
  ])("done %s: its context menu offers edit, %s and delete, and Delete removes it", async (done, toggleLabel) => {
    const { actions, row } = renderRow(done);
    fireEvent.contextMenu(row, { clientX: 20, clientY: 20 });
    await screen.findByRole("menu", { name: "Context menu" });
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Edit task…", toggleLabel, "Delete"]);

    fireEvent.click(screen.getByRole("menuitem", { name: "Delete" }));
    await waitFor(() => {
      expect(screen.queryByRole("menu")).toBeNull();
    });
    expect(actions.remove).toHaveBeenCalledWith("t1");
    expect(actions.toggle).not.toHaveBeenCalled();
  });
});
