import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../../bridge/fakeHost";
import { ColorPicker } from "./ColorPicker";
import { IconPicker } from "./IconPicker";
import { effectiveColor, iconSelection } from "./selection";
import type { IconEntry } from "./types";

const TABLE: IconEntry[] = [
  { id: "home", label: "Home", words: ["house", "chores", "family"] },
  { id: "book", label: "Reading", words: ["learn", "read", "books"] },
];
const PRESETS = ["#6366f1", "#8b5cf6", "#22c55e"];

// The core's answers for the pickers; its colour rule stood in for by the same check.
function installCore(chosen: string | null = null) {
  return installFakeHost({
    "categories.colorPresets": () => PRESETS,
    "categories.iconTable": () => TABLE,
    "categories.searchIcons": (query) =>
      TABLE.filter((e) => [e.label, e.id, ...e.words].join(" ").toLowerCase().includes(query.trim().toLowerCase())),
    "blocks.normalizeHexColor": (value) => (/^#[0-9a-f]{6}$/i.test(value.trim()) ? value.trim().toLowerCase() : null),
    "app.chooseColor": () => chosen,
  });
}

afterEach(removeFakeHost);

describe("the swatch's colour and the selected entry", () => {
  it.each([
    ["#a1b2c3", PRESETS, "#a1b2c3"],
    [null, PRESETS, "#6366f1"],
    [null, [], "#6366f1"],
    [null, ["#22c55e"], "#22c55e"],
  ] as const)("normalised %s with presets %j shows %s", (normalized, presets, shown) => {
    expect(effectiveColor(normalized, presets)).toBe(shown);
  });

  it("tells a table icon, a custom one and none apart", () => {
    expect(iconSelection("book", TABLE)).toEqual({ kind: "table", entry: TABLE[1] });
    expect(iconSelection("🎉", TABLE)).toEqual({ kind: "custom", text: "🎉" });
    expect(iconSelection("  ", TABLE)).toEqual({ kind: "none" });
    expect(iconSelection("Book", TABLE)).toEqual({ kind: "custom", text: "Book" });
  });
});

describe("ColorPicker", () => {
  it("rings the preset the typed value normalises to and passes presses on", async () => {
    installCore();
    const onChange = vi.fn();
    render(<ColorPicker label="Block color" value=" #8B5CF6 " onChange={onChange} />);
    const presets = await screen.findByRole("list", { name: "Block color presets" });
    await waitFor(() => {
      expect(screen.getByRole("button", { name: "#8b5cf6" }).getAttribute("aria-pressed")).toBe("true");
    });
    expect(screen.getByRole("button", { name: "#6366f1" }).getAttribute("aria-pressed")).toBe("false");
    expect(presets.querySelectorAll("button")).toHaveLength(3);
    expect(screen.getByRole("textbox", { name: "Block color hex value" })).toHaveProperty("value", " #8B5CF6 ");
    fireEvent.click(screen.getByRole("button", { name: "#22c55e" }));
    expect(onChange).toHaveBeenLastCalledWith("#22c55e");
  });

  it("shows the first preset while the text is no colour, and takes the chooser's colour in lower case", async () => {
    const host = installCore("#A1B2C3");
    const onChange = vi.fn();
    render(<ColorPicker label="Block color" value="#12" presets={["#22c55e", "#6366f1"]} onChange={onChange} />);
    const swatch = await screen.findByRole("button", { name: "Pick a color" });
    await waitFor(() => {
      expect(swatch.style.background).toBe("#22c55e");
    });
    expect(screen.queryAllByRole("button", { pressed: true })).toHaveLength(0);
    fireEvent.click(swatch);
    await waitFor(() => {
      expect(onChange).toHaveBeenCalledWith("#a1b2c3");
    });
    expect(host.calls.find((c) => c.method === "app.chooseColor")?.params).toEqual(["#22c55e", "Block color"]);
  });
});

describe("IconPicker", () => {
  it("says what is selected, presses its button, searches and clears", async () => {
    installCore();
    const onChange = vi.fn();
    const onClear = vi.fn();
    const { rerender } = render(<IconPicker value="book" onChange={onChange} onClear={onClear} />);
    await waitFor(() => {
      expect(screen.getByTestId("icon-selection").textContent).toBe("Selected:  Reading");
    });
    expect(screen.getByRole("button", { name: "Use Reading icon" }).getAttribute("aria-pressed")).toBe("true");
    expect(screen.getByRole("button", { name: "Use Home icon" }).getAttribute("aria-pressed")).toBe("false");

    fireEvent.change(screen.getByPlaceholderText("Search icons..."), { target: { value: "fam" } });
    await waitFor(() => {
      expect(screen.queryByRole("button", { name: "Use Reading icon" })).toBeNull();
    });
    fireEvent.click(screen.getByRole("button", { name: "Use Home icon" }));
    expect(onChange).toHaveBeenCalledWith("home");
    fireEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(onClear).toHaveBeenCalled();

    rerender(<IconPicker value="🎉" onChange={onChange} onClear={onClear} />);
    expect(screen.getByTestId("icon-selection").textContent).toBe("Selected custom icon: 🎉");
    rerender(<IconPicker value="" onChange={onChange} onClear={onClear} />);
    expect(screen.getByTestId("icon-selection").textContent).toBe("No icon selected.");
  });
});
