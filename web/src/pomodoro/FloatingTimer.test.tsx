import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { MemoryRouter, useNavigate } from "react-router";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../bridge/fakeHost";
import { FloatingTimer } from "./FloatingTimer";
import type { PomodoroState, PomodoroWidgetView } from "./types";

const VIEW: PomodoroWidgetView = {
  hidden: false,
  expanded: false,
  phase: "focus",
  shortLabel: "Focus",
  shortLabelCaps: "FOCUS",
  time: "24:57",
  running: true,
  taskTitle: "Write the report",
  sessionsText: "1 focus session today",
  progress: 0,
  buttons: { startPause: "Pause", reset: "Reset", skip: "Skip" },
  collapseLabel: "Collapse timer",
};

// The answers to the widget's operations do not matter to it: it redraws from the view.
const STATE = {} as PomodoroState;

function Go({ to }: { to: string }) {
  const navigate = useNavigate();
  return <button onClick={() => void navigate(to)}>go {to}</button>;
}

/** The widget at `path` over a host whose view is `view`, changed as the core would change it. */
function renderWidget(path: string, view: PomodoroWidgetView = VIEW) {
  let current = view;
  const host: FakeHost = installFakeHost({
    "pomodoro.widgetView": () => current,
    "pomodoro.setPanelOpen": () => STATE,
    "pomodoro.setDockExpanded": (expanded) => {
      current = { ...current, expanded };
      queueMicrotask(() => {
        host.emit("store-changed", { store: "pomodoro", revision: 2 });
      });
      return STATE;
    },
    "pomodoro.pause": () => STATE,
  });
  render(
    <MemoryRouter initialEntries={[path]}>
      <FloatingTimer />
      <Go to="/" />
      <Go to="/calendar" />
    </MemoryRouter>,
  );
  return {
    host,
    /** The core's view changes and it announces the change. */
    change: (next: Partial<PomodoroWidgetView>) => {
      current = { ...current, ...next };
      act(() => {
        host.emit("store-changed", { store: "pomodoro", revision: 3 });
      });
    },
  };
}

const calls = (host: FakeHost, method: string) => host.calls.filter((c) => c.method === method).map((c) => c.params);

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
afterEach(removeFakeHost);

describe("FloatingTimer", () => {
  it("asks for the view of the route it is on and draws nothing while the core says hidden", async () => {
    const { host, change } = renderWidget("/calendar");
    const pill = await screen.findByRole("button", { name: "24:57 FOCUS" });
    expect(calls(host, "pomodoro.widgetView")).toEqual([["/calendar"]]);
    expect(screen.getByTestId("floating-timer").dataset["running"]).toBe("true");

    change({ hidden: true });
    await waitFor(() => {
      expect(screen.queryByTestId("floating-timer")).toBeNull();
    });
    expect(pill.isConnected).toBe(false);

    change({ hidden: false, time: "24:56" });
    expect(await screen.findByRole("button", { name: "24:56 FOCUS" })).toBeTruthy();
  });

  it("opens into the card and folds back, the focus following the person's switch", async () => {
    const { host } = renderWidget("/calendar");
    fireEvent.click(await screen.findByRole("button", { name: "24:57 FOCUS" }));
    const collapse = await screen.findByRole("button", { name: "Collapse timer" });
    // The focus moves once the swap's motion has run, later on a busy machine.
    await waitFor(() => {
      expect(document.activeElement).toBe(collapse);
    });
    expect(screen.getByText("Write the report")).toBeTruthy();
    expect(screen.getByText("1 focus session today")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Reset" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Skip" })).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Pause" }));
    expect(calls(host, "pomodoro.pause")).toEqual([[]]);

    fireEvent.click(collapse);
    const pill = await screen.findByRole("button", { name: "24:57 FOCUS" });
    await waitFor(() => {
      expect(document.activeElement).toBe(pill);
    });
    expect(calls(host, "pomodoro.setDockExpanded")).toEqual([[true], [false]]);
  });

  it("a card that merely appears with a new route leaves the focus where it was", async () => {
    renderWidget("/", { ...VIEW, expanded: true });
    const go = screen.getByRole("button", { name: "go /calendar" });
    go.focus();
    fireEvent.click(go);
    await screen.findByRole("button", { name: "Collapse timer" });
    expect(document.activeElement).toBe(go);
  });

  it("closes the home screen's timer panel whenever the route leaves home", async () => {
    const { host } = renderWidget("/");
    await screen.findByTestId("floating-timer");
    expect(calls(host, "pomodoro.setPanelOpen")).toEqual([]);

    fireEvent.click(screen.getByRole("button", { name: "go /calendar" }));
    await waitFor(() => {
      expect(calls(host, "pomodoro.setPanelOpen")).toEqual([[false]]);
    });
    fireEvent.click(screen.getByRole("button", { name: "go /" }));
    await waitFor(() => {
      expect(calls(host, "pomodoro.widgetView").at(-1)).toEqual(["/"]);
    });
    expect(calls(host, "pomodoro.setPanelOpen")).toEqual([[false]]);
  });
});
