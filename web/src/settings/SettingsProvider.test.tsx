import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { SettingsPageId } from "./pages";
import { SettingsProvider, useSettings } from "./SettingsProvider";

const PAGES: (SettingsPageId | "")[] = ["", "appearance", "profile", "audio"];

function Probe() {
  const { currentPage, navigate } = useSettings();
  return (
    <>
      <output data-testid="page">{currentPage}</output>
      {PAGES.map((page) => (
        <button
          key={page}
          type="button"
          onClick={() => {
            navigate(page);
          }}
        >
          {`to "${page}"`}
        </button>
      ))}
    </>
  );
}

describe("the settings navigation", () => {
  it("refuses to be used outside its provider", () => {
    // React reports the thrown error on the console as well; the test wants only the throw.
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(() => render(<Probe />)).toThrow("useSettings must be used within a SettingsProvider");
  });

  it.each<[string, (SettingsPageId | "")[], SettingsPageId]>([
    ["starts on the overview", [], "home"],
    ["goes where it is sent", ["audio", "appearance"], "appearance"],
    ["counts an empty page as the overview", ["profile", ""], "home"],
  ])("%s", (_name, steps, shown) => {
    render(
      <SettingsProvider>
        <Probe />
      </SettingsProvider>,
    );
    for (const step of steps) fireEvent.click(screen.getByRole("button", { name: `to "${step}"` }));
    expect(screen.getByTestId("page").textContent).toBe(shown);
  });
});
