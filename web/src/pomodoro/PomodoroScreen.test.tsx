import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import { PomodoroScreen } from "./PomodoroScreen";
import type { PomodoroPageView, PomodoroState } from "./types";

const cellsOf = (time: string) => Array.from(time, (char) => ({ char, digit: char !== ":" }));

const PAGE: PomodoroPageView = {
  phase: "focus",
  heading: "Focus · Round 1",
  time: "10:00",
  timeCells: cellsOf("10:00"),
  progress: 60,
  minutesIn: "15 min in",
  minutesLeft: "10 min left",
  taskLine: "No task linked",
  linked: false,
  buttons: { reset: "Reset timer", startPause: "Start timer", skip: "Skip to next phase" },
  running: false,
};

const STATE = {} as PomodoroState;

function renderPage() {
  let current = PAGE;
  const host = installFakeHost({
    "pomodoro.pageView": () => current,
    "pomodoro.start": () => STATE,
    "pomodoro.pause": () => STATE,
    "pomodoro.reset": () => STATE,
    "pomodoro.skipToNextPhase": () => STATE,
  });
  render(<PomodoroScreen />);
  return {
    host,
    change: (next: Partial<PomodoroPageView>) => {
      current = { ...current, ...next };
      act(() => {
        host.emit("store-changed", { store: "pomodoro", revision: 2 });
      });
    },
  };
}

const cells = () => [...document.querySelectorAll<HTMLElement>(".time-cell")];

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
afterEach(() => {
  removeFakeHost();
  delete window.__morrowlyBoot;
});

describe("PomodoroScreen", () => {
  it("sends each round button's operation, the middle one by whether the timer runs", async () => {
    const { host, change } = renderPage();
    fireEvent.click(await screen.findByRole("button", { name: "Start timer" }));
    fireEvent.click(screen.getByRole("button", { name: "Reset timer" }));
    fireEvent.click(screen.getByRole("button", { name: "Skip to next phase" }));
    change({ running: true, buttons: { ...PAGE.buttons, startPause: "Pause timer" } });
    fireEvent.click(await screen.findByRole("button", { name: "Pause timer" }));
    await waitFor(() => {
      expect(host.calls.map((c) => c.method).filter((m) => m !== "pomodoro.pageView")).toEqual([
        "pomodoro.start",
        "pomodoro.reset",
        "pomodoro.skipToNextPhase",
        "pomodoro.pause",
      ]);
    });
  });

  it("keeps the seconds in their cells when the minutes lose a digit", async () => {
    const { change } = renderPage();
    await screen.findByText("Focus · Round 1");
    const [, , colon, tens, ones] = cells();
    change({ time: "9:59", timeCells: cellsOf("9:59") });
    await waitFor(() => {
      expect(cells()).toHaveLength(4);
    });
    expect(cells().slice(1)).toEqual([colon, tens, ones]);
    expect(cells().map((cell) => cell.querySelector(".time-cell-char:last-child")?.textContent)).toEqual([
      "9",
      ":",
      "5",
      "9",
    ]);
    expect(screen.getByTestId("pomodoro-time").querySelector(".sr-only")?.textContent).toBe("9:59");
  });

  it("draws the digits still when the desktop asks for less motion", async () => {
    window.__morrowlyBoot = {
      version: "1",
      settings: {} as never,
      appearance: { dark: false, reducedMotion: true },
      resolvedTheme: "light",
    };
    const { change } = renderPage();
    await screen.findByText("Focus · Round 1");
    change({ time: "9:59", timeCells: cellsOf("9:59") });
    await waitFor(() => {
      expect(cells()).toHaveLength(4);
    });
    // No cell holds a moving digit: each shows its character as plain text.
    for (const cell of cells()) {
      const chars = cell.querySelectorAll(".time-cell-char");
      expect(chars).toHaveLength(1);
      expect(chars[0]?.getAttribute("style")).toBeNull();
    }
  });
});
