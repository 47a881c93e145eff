import { act, render, screen, waitFor } from "@testing-library/react";
import { useRef } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../bridge/fakeHost";
import type { TaskFocusState } from "./types";
import { useFocusCardDrop } from "./useFocusCardDrop";

const IDLE: TaskFocusState = {
  focusedTaskId: null,
  draggedTaskId: null,
  taskDragIntent: null,
  isPointerDragging: false,
  dragPointer: { x: 0, y: 0 },
  dragGrabOffset: { x: 0, y: 0 },
};
const dragging = (intent: "focus" | "schedule"): TaskFocusState => ({
  ...IDLE,
  draggedTaskId: "t1",
  taskDragIntent: intent,
  isPointerDragging: true,
});

function Card() {
  const box = useRef<HTMLElement>(null);
  const over = useFocusCardDrop(box, "current-block");
  return <section ref={box} data-testid="card" data-over={over} />;
}

afterEach(removeFakeHost);

/** A host whose focus store the test sets, announcing each change as the core does. */
function showCard() {
  let focus = IDLE;
  const host = installFakeHost({
    "taskFocus.getState": () => focus,
    "home.dragOverFocusCard": () => ({ highlighted: true }),
    "home.dropOnFocusCard": () => IDLE,
    "taskFocus.endTaskDrag": () => IDLE,
  });
  const { unmount } = render(<Card />);
  const setFocus = async (next: TaskFocusState) => {
    focus = next;
    const reads = host.calls.length;
    act(() => {
      host.emit("store-changed", { store: "taskFocus", revision: 1 });
    });
    await waitFor(() => {
      expect(host.calls.length).toBeGreaterThan(reads);
    });
    // The answer is drawn before the next pointer event.
    await act(() => Promise.resolve());
  };
  return { host, setFocus, unmount };
}

const pointer = (type: string) => {
  act(() => {
    window.dispatchEvent(new PointerEvent(type, { clientX: 5, clientY: 6 }));
  });
};
const heard = (host: FakeHost) => host.calls.map((call) => call.method).filter((method) => method !== "taskFocus.getState");

describe("useFocusCardDrop", () => {
  it.each<[string, TaskFocusState]>([
    ["no drag is under way", IDLE],
    ["the drag is meant for the calendar", dragging("schedule")],
  ])("hears no pointer while %s", async (_case, focus) => {
    const { host, setFocus } = showCard();
    await setFocus(focus);
    for (const type of ["pointermove", "pointerup", "pointercancel"]) pointer(type);
    expect(heard(host)).toEqual([]);
  });

  it("sends moves and the drop during a focus drag, highlighting while the core says so", async () => {
    const { host, setFocus } = showCard();
    await setFocus(dragging("focus"));
    pointer("pointermove");
    await waitFor(() => {
      expect(screen.getByTestId("card").dataset["over"]).toBe("true");
    });
    pointer("pointerup");
    expect(screen.getByTestId("card").dataset["over"]).toBe("false");
    expect(host.calls.filter((call) => call.method.startsWith("home."))).toEqual([
      { method: "home.dragOverFocusCard", params: [5, 6, { left: 0, top: 0, right: 0, bottom: 0 }] },
      { method: "home.dropOnFocusCard", params: ["current-block", 5, 6, { left: 0, top: 0, right: 0, bottom: 0 }] },
    ]);

    // The drag has ended: the listeners are gone.
    await setFocus(IDLE);
    const before = heard(host).length;
    pointer("pointermove");
    expect(heard(host)).toHaveLength(before);
  });

  it.each<[string, (card: ReturnType<typeof showCard>) => void]>([
    ["a pointer cancel ends the drag", () => {
      pointer("pointercancel");
    }],
    ["the screen goes away", ({ unmount }) => {
      unmount();
    }],
  ])("stops listening when %s", async (_case, stop) => {
    const card = showCard();
    await card.setFocus(dragging("focus"));
    stop(card);
    const before = heard(card.host);
    // The core has not answered yet: the store still says a drag is under way.
    pointer("pointermove");
    expect(heard(card.host).filter((method) => method === "home.dragOverFocusCard")).toEqual([]);
    expect(heard(card.host)).toEqual(before);
  });
});
