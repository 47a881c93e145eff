import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost, type FakeAnswers } from "../bridge/fakeHost";
import { CommandBar } from "./CommandBar";
import type { CategoryOption, ComposerPreview, SubmitOutcome } from "./types";

afterEach(removeFakeHost);

const preview = (summary: string, extra: Partial<ComposerPreview> = {}): ComposerPreview => ({
  isCommand: false,
  canSubmit: true,
  understood: true,
  status: "Cognition · Understood",
  summary,
  chips: [],
  hints: [],
  category: null,
  ...extra,
});

const outcome = (extra: Partial<SubmitOutcome>): SubmitOutcome => ({
  message: { tone: "success", text: "Task added." },
  clearLine: true,
  changed: [],
  calendarDay: null,
  navigateTo: null,
  ...extra,
});

/** The summary sentence as read, whatever spans its letters are drawn in. */
const summary = () => document.querySelector(".command-bar-summary")?.textContent ?? null;

function Where() {
  const { pathname, search } = useLocation();
  return <output data-testid="where">{pathname + search}</output>;
}

function renderBar(answers: FakeAnswers, at = "/") {
  const host = installFakeHost(answers);
  render(
    <MemoryRouter initialEntries={[at]}>
      <CommandBar />
      <Where />
    </MemoryRouter>,
  );
  return host;
}

const field = () => screen.getByRole<HTMLInputElement>("textbox", { name: "Global command input" });
const type = (text: string) => {
  fireEvent.change(field(), { target: { value: text } });
};
const submits = (host: ReturnType<typeof installFakeHost>) => host.calls.filter((c) => c.method === "composer.submit");

describe("CommandBar", () => {
  it("draws the typed text at once and keeps only the answer to the latest line", async () => {
    const pending = new Map<string, ReturnType<typeof deferred<ComposerPreview>>>();
    renderBar({
      "composer.preview": (line) => {
        const answer = deferred<ComposerPreview>();
        pending.set(line, answer);
        return answer.promise;
      },
    });
    type("Call");
    type("Call mom");
    expect(field().value).toBe("Call mom");

    await act(async () => {
      pending.get("Call mom")?.resolve(preview('Add "Call mom".'));
      await Promise.resolve();
    });
    await waitFor(() => {
      expect(summary()).toBe('Add "Call mom".');
    });
    await act(async () => {
      pending.get("Call")?.resolve(preview('Add "Call".'));
      await Promise.resolve();
    });
    expect(summary()).toBe('Add "Call mom".');
  });

  it("Enter submits with the mode and day of the address, and clears the line only when told", async () => {
    const host = renderBar(
      {
        "composer.preview": (line) => preview(`Add "${line}".`),
        "composer.submit": (line) =>
          line.startsWith("/")
            ? outcome({ message: { tone: "error", text: "Unknown command: /nope" }, clearLine: false })
            : outcome({}),
      },
      "/calendar?day=2026-03-04",
    );
    expect(screen.getByTestId("command-bar-icon-calendar")).toBeTruthy();
    type("Pay rent");
    await waitFor(() => {
      expect(summary()).toBe('Add "Pay rent".');
    });
    fireEvent.keyDown(field(), { key: "Enter" });
    await waitFor(() => {
      expect(field().value).toBe("");
    });
    expect(submits(host)[0]?.params).toEqual(["Pay rent", "calendar", "2026-03-04"]);
    expect(screen.getByText("Task added.").className).toContain("tone-success");

    type("/nope");
    expect(screen.getByTestId("command-bar-icon-command")).toBeTruthy();
    fireEvent.keyDown(field(), { key: "Enter" });
    await screen.findByText("Unknown command: /nope");
    expect(field().value).toBe("/nope");
  });

  it("does not submit a blank line or one the core says is unfinished", async () => {
    const host = renderBar({
      "composer.preview": () => preview("", { canSubmit: false, understood: false, status: "Cognition · Parsing…" }),
    });
    fireEvent.keyDown(field(), { key: "Enter" });
    type("Buy milk #café");
    await screen.findByText("Cognition · Parsing…");
    expect(screen.getByRole<HTMLButtonElement>("button", { name: "Submit" }).disabled).toBe(true);
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(submits(host)).toEqual([]);
  });

  it("follows a moved calendar day and a place to go", async () => {
    renderBar(
      {
        "composer.preview": () => preview("", { isCommand: true }),
        "composer.submit": (line) =>
          line === "/next"
            ? outcome({ message: { tone: "success", text: "Moved to next day." }, calendarDay: "2026-03-05" })
            : outcome({ message: { tone: "success", text: "Focusing." }, navigateTo: "/pomodoro" }),
      },
      "/tasks?day=2026-03-04&view=week",
    );
    type("/next");
    fireEvent.keyDown(field(), { key: "Enter" });
    await waitFor(() => {
      expect(screen.getByTestId("where").textContent).toBe("/calendar?day=2026-03-05&view=week");
    });
    type("/focus milk");
    fireEvent.keyDown(field(), { key: "Enter" });
    await waitFor(() => {
      expect(screen.getByTestId("where").textContent).toBe("/pomodoro");
    });
  });

  it("moves through the category options with the arrows and applies one with Enter or Tab", async () => {
    const options: CategoryOption[] = [
      { value: "W", label: 'Use "W"', isNew: true },
      { value: "Work", label: "Work", isNew: false },
      { value: "Writing", label: "Writing", isNew: false },
    ];
    const host = renderBar({
      "composer.preview": (line, entry) =>
        line.endsWith("@@W")
          ? preview("", { canSubmit: false, category: { query: "W", entry: entry ?? "W", options } })
          : preview(""),
      "composer.applyCategory": (line, value) => `${line.slice(0, line.lastIndexOf("@@"))}@@${value} `,
    });
    type("Plan @@W");
    await screen.findByRole("listbox");
    const selected = () => screen.getByRole("option", { selected: true }).textContent;
    expect(selected()).toBe('Use "W"New Category');
    for (const key of ["ArrowDown", "ArrowDown", "ArrowDown"]) fireEvent.keyDown(field(), { key });
    expect(selected()).toBe("Writing");
    fireEvent.keyDown(field(), { key: "ArrowUp" });
    fireEvent.keyDown(field(), { key: "Enter" });
    await waitFor(() => {
      expect(field().value).toBe("Plan @@Work ");
    });
    expect(submits(host)).toEqual([]);

    // The highlight stays where it was while it is still in range.
    type("Plan @@W");
    await screen.findByRole("listbox");
    fireEvent.keyDown(field(), { key: "ArrowDown" });
    fireEvent.keyDown(field(), { key: "Tab" });
    await waitFor(() => {
      expect(field().value).toBe("Plan @@Writing ");
    });
    expect(submits(host)).toEqual([]);
  });

  it("the popover's own field: Tab copies the option into it, Enter applies it", async () => {
    const options: CategoryOption[] = [
      { value: "Work", label: "Work", isNew: false },
      { value: "Writing", label: "Writing", isNew: false },
    ];
    renderBar({
      "composer.preview": (line, entry) =>
        line.endsWith("@@")
          ? preview("", { canSubmit: false, category: { query: "", entry: entry ?? "", options } })
          : preview(""),
      "composer.applyCategory": (line, value) => `${line}${value} `,
    });
    type("Plan @@");
    const entry = await screen.findByRole<HTMLInputElement>("textbox", { name: "Category" });
    fireEvent.keyDown(entry, { key: "ArrowDown" });
    fireEvent.keyDown(entry, { key: "Tab" });
    expect(entry.value).toBe("Writing");
    expect(field().value).toBe("Plan @@");
    fireEvent.keyDown(entry, { key: "Enter" });
    await waitFor(() => {
      expect(field().value).toBe("Plan @@Writing ");
    });
    expect(document.activeElement).toBe(field());
  });

  it("Mod+K's page event focuses the field and selects its text", () => {
    renderBar({ "composer.preview": () => preview("") });
    type("half a line");
    act(() => {
      window.dispatchEvent(new Event("mwy:focus-command-bar"));
    });
    expect(document.activeElement).toBe(field());
    expect([field().selectionStart, field().selectionEnd]).toEqual([0, "half a line".length]);
  });
});
