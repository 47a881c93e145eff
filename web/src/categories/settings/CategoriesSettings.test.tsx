import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost } from "../../bridge/fakeHost";
import { CategoriesSettings } from "./CategoriesSettings";
import type { CategoryPreview } from "./types";

afterEach(() => {
  removeFakeHost();
});

const BLANK = { name: "", color: "#6366f1", icon: "" };

function preview(name: string): CategoryPreview {
  return {
    name,
    color: "#6366f1",
    onColor: "#ffffff",
    circleColor: "#4d50bc",
    icon: null,
    letter: name.slice(0, 1),
    description: `Preview of ${name} card`,
  };
}

describe("CategoriesSettings", () => {
  it("arms the delete with the core's question as an alert, then deletes and says so politely", async () => {
    const host = installFakeHost({
      "categories.pageView": () => ({ choices: ["Gym"], selected: null, fields: null, blank: BLANK }),
      "categories.pagePreview": (name) => preview(name.trim() || "Category"),
      "categories.colorPresets": () => ["#6366f1"],
      "blocks.normalizeHexColor": (value) => value,
      "categories.iconTable": () => [],
      "categories.searchIcons": () => [],
      "categories.pageDeletePrompt": () => ({ armed: true, message: "Delete “Gym”?", tone: "alert" }),
      "categories.pageDelete": () => ({ deleted: true, message: "Deleted “Gym”.", tone: "status" }),
    });
    render(<CategoriesSettings />);
    fireEvent.change(await screen.findByRole("textbox", { name: "Name" }), { target: { value: " Gym " } });
    await screen.findByRole("group", { name: "Preview of Gym card" });

    fireEvent.click(screen.getByRole("button", { name: "Delete category" }));
    expect((await screen.findByRole("alert")).textContent).toBe("Delete “Gym”?");
    fireEvent.click(screen.getByRole("button", { name: "Confirm delete" }));
    await waitFor(() => {
      expect(screen.getByRole("status").textContent).toBe("Deleted “Gym”.");
    });
    expect(screen.getByRole("button", { name: "Delete category" })).toBeTruthy();
    expect(screen.getByRole<HTMLInputElement>("textbox", { name: "Name" }).value).toBe("");
    expect(host.calls.filter((c) => c.method.startsWith("categories.pageDelete")).map((c) => c.params)).toEqual([
      [" Gym "],
      [" Gym "],
    ]);
  });
});
