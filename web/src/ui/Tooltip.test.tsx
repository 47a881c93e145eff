import { act, fireEvent, render, screen } from "@testing-library/react";
import { Pencil } from "lucide-react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { IconButton } from "./Button";
import { Tooltip, tooltipCrossOffset } from "./Tooltip";

describe("Tooltip", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("appears 300 ms into a hover, describes its control, and goes at once when the pointer leaves", () => {
    render(
      <Tooltip label="Edit task" description="Change title, due date, and details">
        <IconButton label="Edit task" icon={Pencil} />
      </Tooltip>,
    );
    const button = screen.getByRole("button", { name: "Edit task" });

    // The pointer moving is what tells the kit a mouse is in use.
    fireEvent.pointerMove(button, { pointerType: "mouse" });
    fireEvent.pointerEnter(button, { pointerType: "mouse" });
    act(() => {
      vi.advanceTimersByTime(299);
    });
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    const tooltip = screen.getByRole("tooltip");
    expect(tooltip.textContent).toBe("Edit taskChange title, due date, and details");
    expect(button.getAttribute("aria-describedby")).toBe(tooltip.id);

    fireEvent.pointerLeave(button, { pointerType: "mouse" });
    act(() => {
      vi.advanceTimersByTime(0);
    });
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});

describe("tooltipCrossOffset", () => {
  it.each([
    ["top", 0],
    ["top start", -12],
    ["top end", 12],
    ["bottom left", -12],
    ["right bottom", 12],
  ] as const)("shifts %s by %d", (placement, offset) => {
    expect(tooltipCrossOffset(placement)).toBe(offset);
  });
});
