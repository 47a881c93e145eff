import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { createRef, useImperativeHandle, useState, type Ref } from "react";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { PopupProvider, usePopup, type PopupControls } from "./PopupProvider";

beforeAll(async () => {
  MotionGlobalConfig.skipAnimations = true;
  // Loaded ahead, so the first test does not wait on the lazy layer's compilation.
  await import("./PopupLayer");
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});

function Draft({ name }: { name: string }) {
  const [text, setText] = useState("");
  return (
    <label>
      {name}
      <input
        value={text}
        onChange={(event) => {
          setText(event.target.value);
        }}
      />
    </label>
  );
}

function Page({ ref }: { ref: Ref<PopupControls> }) {
  const popup = usePopup();
  useImperativeHandle(ref, () => popup, [popup]);
  return <button type="button">New task</button>;
}

/** Renders a page under the provider and hands back the popup's controls. */
function renderPage(): { popup: PopupControls } {
  const controls = createRef<PopupControls>();
  render(
    <PopupProvider>
      <Page ref={controls} />
    </PopupProvider>,
  );
  if (!controls.current) throw new Error("the page did not render");
  return { popup: controls.current };
}

const dialogs = () => screen.queryAllByRole("dialog");

describe("the popup", () => {
  it("refuses to be used outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    function Orphan() {
      usePopup();
      return null;
    }
    expect(() => render(<Orphan />)).toThrow("usePopup must be used within PopupProvider");
  });

  it("shows one popup at a time: opening another replaces it and starts fresh", async () => {
    const { popup } = renderPage();
    act(() => {
      popup.open(<Draft name="Title" />, { label: "Edit task" });
    });
    const first = await screen.findByRole("dialog", { name: "Edit task" });
    fireEvent.change(within(first).getByLabelText("Title"), { target: { value: "Half typed" } });

    act(() => {
      popup.open(<Draft name="Title" />, { label: "New task" });
    });
    await waitFor(() => {
      expect(dialogs().map((dialog) => dialog.getAttribute("aria-label"))).toEqual(["New task"]);
    });
    expect(screen.getByLabelText<HTMLInputElement>("Title").value).toBe("");
  });

  it("closes on Escape without the page beneath hearing it, and gives the page its focus and scrolling back", async () => {
    document.documentElement.style.overflow = "auto";
    const pageKeys = vi.fn();
    window.addEventListener("keydown", pageKeys);
    const { popup } = renderPage();
    const opener = screen.getByRole("button", { name: "New task" });
    opener.focus();
    act(() => {
      popup.open(<button type="button">Save</button>, { label: "Edit task" });
    });
    await screen.findByRole("dialog", { name: "Edit task" });
    expect(document.documentElement.style.overflow).toBe("hidden");

    const inside = screen.getByRole("button", { name: "Save" });
    inside.focus();
    fireEvent.keyDown(inside, { key: "Escape" });

    await waitFor(() => {
      expect(dialogs()).toEqual([]);
    });
    expect(pageKeys).not.toHaveBeenCalled();
    expect(document.documentElement.style.overflow).toBe("auto");
    await waitFor(() => {
      expect(document.activeElement).toBe(opener);
    });
    window.removeEventListener("keydown", pageKeys);
  });

  it("closes from its backdrop, but not from a press inside the dialog", async () => {
    const { popup } = renderPage();
    act(() => {
      popup.open(<p>Details</p>, { label: "Event" });
    });
    await screen.findByRole("dialog", { name: "Event" });

    fireEvent.click(screen.getByText("Details"));
    expect(dialogs()).toHaveLength(1);

    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await waitFor(() => {
      expect(dialogs()).toEqual([]);
    });
  });
});
