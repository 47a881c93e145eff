import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import { ClassTaskForm } from "./ClassTaskForm";
import type { ClassFormItem } from "./types";

afterEach(() => {
  removeFakeHost();
});

const ITEM: ClassFormItem = {
  id: "algebra",
  done: false,
  fields: { title: "Algebra", course: "Math", due: "2025-03-03T09:00", location: "Room 4", grade: "A" },
  statusText: "Open • 3/3/25 9:00 AM",
  toggleLabel: "Mark Done",
};
const PLACEHOLDERS = { title: "Class task title", course: "Course / class name", location: "Location", grade: "Grade" };

describe("ClassTaskForm", () => {
  it("sends the fields as typed and marks the title when the core saved nothing", async () => {
    const host = installFakeHost({ "classes.save": () => ({ saved: false }) });
    render(<ClassTaskForm item={ITEM} placeholders={PLACEHOLDERS} saveLabel="Save" />);
    fireEvent.change(screen.getByRole("textbox", { name: "Title" }), { target: { value: "  " } });
    fireEvent.change(screen.getByLabelText("Due"), { target: { value: "2025-03-04T13:00" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));

    await waitFor(() => {
      expect(screen.getByRole("textbox", { name: "Title" }).getAttribute("aria-invalid")).toBe("true");
    });
    expect(host.calls).toEqual([
      { method: "classes.save", params: ["algebra", { ...ITEM.fields, title: "  ", due: "2025-03-04T13:00" }] },
    ]);
    expect(screen.getByRole<HTMLInputElement>("textbox", { name: "Title" }).value).toBe("  ");
  });
});
