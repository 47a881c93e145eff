import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred, installFakeHost, removeFakeHost } from "../../bridge/fakeHost";
import { TaskEditorForm } from "./TaskEditorForm";
import type { EditorForm, EditorOpening, EditorView } from "./types";

afterEach(removeFakeHost);

const FORM: EditorForm & { interval: number } = {
  kind: "task",
  title: "",
  dueText: "",
  endText: "",
  untilText: "",
  repeat: "none",
  interval: 1,
  weekdays: [],
  priority: null,
  critical: false,
  block: "",
  category: "",
  tagsText: "",
  description: "",
  notes: "",
  detailsOpen: false,
};

function view(form: EditorForm, changes: Partial<EditorView> = {}): EditorView {
  return {
    form: { ...form, interval: Number(form.interval) || 1 },
    dueLabel: "Due",
    showEnd: false,
    showRepeat: true,
    showSemesterEnd: false,
    showEvery: false,
    unitWord: "",
    weekdaysCaption: "",
    message: null,
    canSubmit: form.title.trim() !== "",
    ...changes,
  };
}

const OPENING: EditorOpening = {
  mode: "create",
  taskId: null,
  texts: { eyebrow: "What Needs Doing?", heading: "NEW TASK", submitText: "Create Task" },
  view: view(FORM),
  choices: {
    kinds: [{ value: "task", label: "Task", pickerText: "Something To Do", icon: "check-square", badgeFamily: "neutral" }],
    repeats: [{ value: "none", label: "Does not repeat" }],
    priorities: [{ value: null, label: "None" }],
    weekdays: [1, 2, 3, 4, 5, 6, 7].map((day) => ({ day, caption: "MTWTFSS"[day - 1] ?? "", tooltip: `Day ${day}` })),
    blocks: [],
    categories: [],
  },
};

const title = () => screen.getByRole<HTMLInputElement>("textbox", { name: "Title" });
const button = (name: string) => screen.getByRole("button", { name });

describe("the task editor form", () => {
  it("keeps what was typed and shows the core's reason when a save is refused", async () => {
    installFakeHost({
      "tasks.editorView": (form) => view(form),
      "tasks.editorSave": () => {
        throw new Error("tasks.editorSave failed: The change was not stored: the disk is full");
      },
    });
    const onClose = vi.fn();
    render(<TaskEditorForm opening={OPENING} onClose={onClose} />);
    fireEvent.change(title(), { target: { value: "Pay rent" } });
    await waitFor(() => {
      expect(button("Create Task").hasAttribute("disabled")).toBe(false);
    });
    fireEvent.click(button("Create Task"));

    expect((await screen.findByRole("alert")).textContent).toBe("The change was not stored: the disk is full");
    expect(title().value).toBe("Pay rent");
    expect(onClose).not.toHaveBeenCalled();
  });

  it("after 1 More starts again from the opening values, details kept open", async () => {
    const host = installFakeHost({
      "tasks.editorView": (form) => view(form),
      "tasks.editorSave": () => ({ tasks: [] }),
    });
    const onClose = vi.fn();
    render(<TaskEditorForm opening={OPENING} onClose={onClose} />);
    fireEvent.click(button("More details"));
    fireEvent.change(title(), { target: { value: "Buy milk" } });
    fireEvent.change(screen.getByRole("textbox", { name: "Tags" }), { target: { value: "errands" } });
    await waitFor(() => {
      expect(button("1 More").hasAttribute("disabled")).toBe(false);
    });
    fireEvent.click(button("1 More"));

    await waitFor(() => {
      expect(title().value).toBe("");
    });
    expect(host.calls.find((c) => c.method === "tasks.editorSave")?.params).toEqual([
      { ...FORM, title: "Buy milk", tagsText: "errands", detailsOpen: true },
      null,
    ]);
    expect(screen.getByRole<HTMLInputElement>("textbox", { name: "Tags" }).value).toBe("");
    expect(button("Hide details")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "NEW TASK" })).toBeTruthy();
    expect(onClose).not.toHaveBeenCalled();
  });

  it("takes the core's weekdays only into an empty list and only from the answer to the last change", async () => {
    const slow = deferred<EditorView>();
    let calls = 0;
    installFakeHost({
      "tasks.editorView": (form) => {
        calls += 1;
        // The first answer arrives after the second change: it must not win.
        if (calls === 1) return slow.promise;
        return view(form, { weekdaysCaption: "On days", form: { ...form, interval: 1, weekdays: [5] } });
      },
    });
    render(<TaskEditorForm opening={OPENING} onClose={vi.fn()} />);
    fireEvent.change(title(), { target: { value: "Gym" } });
    fireEvent.change(title(), { target: { value: "Gym!" } });
    await waitFor(() => {
      expect(screen.getByRole("button", { name: "Day 5" }).getAttribute("aria-pressed")).toBe("true");
    });
    await act(async () => {
      slow.resolve(view({ ...FORM, title: "Gym" }, { weekdaysCaption: "On days", form: { ...FORM, weekdays: [3] } }));
      await slow.promise;
    });
    expect(screen.getByRole("button", { name: "Day 3" }).getAttribute("aria-pressed")).toBe("false");
    expect(title().value).toBe("Gym!");
  });
});
