import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { useState } from "react";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { BottomSheet, type BottomSheetProps } from "./BottomSheet";
import type { SnapPoint } from "./snap";

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});

/** A page with a button that opens the sheet, as a screen would hold it. */
function Page({ onClose, ...props }: Omit<BottomSheetProps, "open" | "children">) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button
        type="button"
        onClick={() => {
          setOpen(true);
        }}
      >
        Edit timing
      </button>
      <BottomSheet
        {...props}
        open={open}
        onClose={() => {
          onClose();
          setOpen(false);
        }}
      >
        <input aria-label="Block name" />
        <button type="button">Save block</button>
      </BottomSheet>
    </>
  );
}

async function openSheet(props: Partial<BottomSheetProps> = { title: "Edit Block Timing" }) {
  const onClose = vi.fn();
  render(<Page onClose={onClose} {...props} />);
  const opener = screen.getByRole("button", { name: "Edit timing" });
  opener.focus();
  fireEvent.click(opener);
  const dialog = await screen.findByRole("dialog", { name: props.title ?? "Bottom sheet" });
  return { opener, dialog, onClose };
}

const snapOf = (dialog: HTMLElement) => dialog.closest<HTMLElement>("[data-snap]")?.dataset.snap;
const snapButton = () => screen.getByRole("button", { name: /^Use (taller|shorter) snap$/ });

describe("the bottom sheet", () => {
  it("steps peek, half, full and back to peek, the button naming where it goes", async () => {
    const { dialog } = await openSheet();
    const seen: [SnapPoint | undefined, string | null][] = [];
    for (let press = 0; press < 4; press += 1) {
      seen.push([snapOf(dialog) as SnapPoint, snapButton().getAttribute("aria-label")]);
      fireEvent.click(snapButton());
    }
    expect(seen).toEqual([
      ["peek", "Use taller snap"],
      ["half", "Use taller snap"],
      ["full", "Use shorter snap"],
      ["peek", "Use taller snap"],
    ]);
  });

  it("starts every opening at its default height", async () => {
    const { opener, dialog } = await openSheet({ title: "Edit Block Timing", defaultSnap: "half" });
    expect(snapOf(dialog)).toBe("half");
    fireEvent.click(snapButton());
    fireEvent.click(screen.getByRole("button", { name: "Done" }));
    await waitFor(() => {
      expect(screen.queryByRole("dialog")).toBeNull();
    });

    fireEvent.click(opener);
    expect(snapOf(await screen.findByRole("dialog"))).toBe("half");
  });

  it("takes the focus to its first control, keeps Tab inside and gives the focus back on closing", async () => {
    const { opener, onClose } = await openSheet();
    await waitFor(() => {
      expect(document.activeElement).toBe(snapButton());
    });

    const last = screen.getByRole("button", { name: "Save block" });
    last.focus();
    fireEvent.keyDown(last, { key: "Tab" });
    expect(document.activeElement).toBe(snapButton());

    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    expect(onClose).toHaveBeenCalledOnce();
    await waitFor(() => {
      expect(document.activeElement).toBe(opener);
    });
  });

  // [what is pressed, how]
  const closers: [string, () => void][] = [
    ["Done", () => fireEvent.click(screen.getByRole("button", { name: "Done" }))],
    [
      "the backdrop",
      () => {
        const backdrop = document.querySelector(".sheet-backdrop");
        if (!backdrop) throw new Error("no backdrop");
        fireEvent.pointerDown(backdrop);
        fireEvent.click(backdrop);
      },
    ],
  ];

  it.each(closers)("asks to close when %s is pressed", async (_, press) => {
    const { onClose } = await openSheet();
    press();
    expect(onClose).toHaveBeenCalledOnce();
  });

  it("is named by a placeholder when it has no title", async () => {
    await openSheet({});
    expect(screen.getByRole("heading", { name: "Bottom sheet" })).toBeDefined();
  });

  it("locks the page's scrolling while open", async () => {
    await openSheet();
    expect(document.documentElement.style.overflow).toBe("hidden");
  });
});
