import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { MultiChoice } from "./MultiChoice";

function renderChoice(selected: string[]) {
  const onChange = vi.fn();
  render(
    <MultiChoice
      label="Blocks"
      summary={selected.length === 0 ? "All blocks" : `${selected.length} blocks`}
      choices={["Evening", "Morning", "Work"]}
      selected={selected}
      onChange={onChange}
    />,
  );
  fireEvent.click(screen.getByRole("button", { name: /^Blocks: / }));
  return { onChange, search: screen.getByRole("searchbox", { name: "Search options" }) };
}

describe("a multiple-choice list", () => {
  it("searches its names, says when none match, and clears the search from there", () => {
    const { search } = renderChoice([]);
    fireEvent.change(search, { target: { value: "ning" } });
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Evening", "Morning"]);

    fireEvent.change(search, { target: { value: "zzz" } });
    expect(screen.queryByRole("option")).toBeNull();
    expect(screen.getByText("No results found")).toBeTruthy();
    expect(screen.getByText("Try a different search term.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Clear search" }));
    expect(screen.getAllByRole("option")).toHaveLength(3);
  });

  it("keeps chosen names that the search hides when another is chosen", () => {
    const { onChange, search } = renderChoice(["work"]);
    fireEvent.change(search, { target: { value: "eve" } });
    fireEvent.click(screen.getByRole("option", { name: "Evening" }));
    expect(onChange).toHaveBeenLastCalledWith(["work", "Evening"]);
  });

  it("selects every name or none from its footer", () => {
    const { onChange } = renderChoice(["Work"]);
    fireEvent.click(screen.getByRole("button", { name: "Select all" }));
    expect(onChange).toHaveBeenLastCalledWith(["Evening", "Morning", "Work"]);
    fireEvent.click(screen.getByRole("button", { name: "Reset" }));
    expect(onChange).toHaveBeenLastCalledWith([]);
  });
});
