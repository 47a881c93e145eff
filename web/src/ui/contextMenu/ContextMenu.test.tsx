import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { Pencil, Trash2 } from "lucide-react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { applyZoom } from "../../state/zoom";
import { ContextMenuProvider, useContextMenu } from "./ContextMenuProvider";
import type { ContextMenuItem } from "./types";

beforeAll(async () => {
  // Loaded ahead, so the first test does not wait on the lazy layer's compilation.
  await import("./ContextMenuLayer");
});

afterEach(() => {
  applyZoom(1);
});

const MENU_SIZE = { width: 180, height: 96 };

function List({ items }: { items: readonly ContextMenuItem[] }) {
  const { openMenu } = useContextMenu();
  return (
    <div data-testid="list" style={{ overflow: "auto" }} onContextMenu={(event) => { openMenu(event, items); }}>
      Tasks
    </div>
  );
}

function renderList(items: readonly ContextMenuItem[]) {
  const pagePresses = vi.fn();
  render(
    <ContextMenuProvider>
      <main onPointerDown={pagePresses}>
        <List items={items} />
      </main>
    </ContextMenuProvider>,
  );
  return { list: screen.getByTestId("list"), pagePresses };
}

function taskItems() {
  const edit = vi.fn();
  const remove = vi.fn();
  const items: ContextMenuItem[] = [
    { id: "edit-task", label: "Edit task", icon: Pencil, onSelect: edit },
    { id: "delete-task", label: "Delete", icon: Trash2, onSelect: remove, destructive: true },
  ];
  return { items, edit, remove };
}

const menu = () => screen.queryByRole("menu", { name: "Context menu" });

/** Gives every element the menu's size, as layout would. */
function measureAsMenu() {
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(
    DOMRect.fromRect({ x: 0, y: 0, ...MENU_SIZE }),
  );
}

describe("the context menu", () => {
  it("refuses to be used outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(() => render(<List items={[]} />)).toThrow("useContextMenu must be used within ContextMenuProvider");
  });

  it("opens in place of the browser's menu; choosing an entry runs it and closes", async () => {
    const { items, edit, remove } = taskItems();
    const { list } = renderList(items);

    expect(fireEvent.contextMenu(list, { clientX: 40, clientY: 50 })).toBe(false);
    await screen.findByRole("menu", { name: "Context menu" });
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Edit task", "Delete"]);
    expect(screen.getByRole("menuitem", { name: "Delete" }).classList).toContain("destructive");

    fireEvent.click(screen.getByRole("menuitem", { name: "Edit task" }));
    await waitFor(() => {
      expect(menu()).toBeNull();
    });
    expect(edit).toHaveBeenCalledOnce();
    expect(remove).not.toHaveBeenCalled();
  });

  it("with no items shows nothing, and the browser's menu stays away all the same", async () => {
    const { list } = renderList([]);
    expect(fireEvent.contextMenu(list, { clientX: 40, clientY: 50 })).toBe(false);
    await act(async () => {
      await Promise.resolve();
    });
    expect(menu()).toBeNull();
  });

  // [case, zoom, pointer, expected left and top]
  const placements: [string, number, [number, number], [string, string]][] = [
    ["at the pointer", 1, [40, 50], ["40px", "50px"]],
    ["near the bottom right corner, 8 px from both edges", 1, [1020, 760], ["836px", "664px"]],
    // Zoomed 1.6: the window is 640 × 480 page pixels and the menu measures 112.5 × 60.
    ["zoomed, at the pointer in page pixels", 1.6, [160, 80], ["100px", "50px"]],
    ["zoomed, near the bottom right corner", 1.6, [1020, 760], ["519.5px", "412px"]],
  ];

  it.each(placements)("is placed %s", async (_, zoom, [clientX, clientY], [left, top]) => {
    window.innerWidth = 1024;
    window.innerHeight = 768;
    applyZoom(zoom);
    measureAsMenu();
    const { list } = renderList(taskItems().items);

    fireEvent.contextMenu(list, { clientX, clientY });
    const frame = (await screen.findByRole("menu")).parentElement;
    expect([frame?.style.left, frame?.style.top]).toEqual([left, top]);
  });

  // [case, how it is closed]
  const closings: [string, (list: HTMLElement) => void][] = [
    ["scrolling a list", (list) => fireEvent.scroll(list)],
    ["scrolling the page", () => fireEvent.scroll(window)],
    ["Escape", () => fireEvent.keyDown(screen.getByRole("menu"), { key: "Escape" })],
    ["a press outside", () => fireEvent.pointerDown(screen.getByTestId("context-menu-catcher"))],
  ];

  it.each(closings)("closes on %s, and the page hears neither the key nor the press", async (_, closeBy) => {
    const pageKeys = vi.fn();
    window.addEventListener("keydown", pageKeys);
    const { list, pagePresses } = renderList(taskItems().items);
    fireEvent.contextMenu(list, { clientX: 40, clientY: 50 });
    await screen.findByRole("menu");

    closeBy(list);

    await waitFor(() => {
      expect(menu()).toBeNull();
    });
    expect(pageKeys).not.toHaveBeenCalled();
    expect(pagePresses).not.toHaveBeenCalled();
    window.removeEventListener("keydown", pageKeys);
  });
});
