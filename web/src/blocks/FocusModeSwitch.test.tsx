import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import type { SettingsState } from "../state/types";
import { DayTransitionProvider } from "./DayTransitionProvider";
import { FocusModeSwitch, type FocusModeChoice } from "./FocusModeSwitch";
import { quietCancelledAnimations } from "./scene/quietCancelledAnimations";
import { useDayTransition } from "./useDayTransition";

// As the core answers for the block Work, in the current-block mode.
const CHOICES: FocusModeChoice[] = [
  { mode: "current-block", label: "Current Block", pressed: true, transition: { from: "All Day", to: "Work" } },
  { mode: "all-day", label: "All Day", pressed: false, transition: { from: "Work", to: "All Day" } },
];

function Mode() {
  return <p data-testid="mode">{useDayTransition().focusMode}</p>;
}

beforeEach(() => {
  vi.useFakeTimers();
  quietCancelledAnimations();
  installFakeHost({
    "settings.setDayTransitionEnabled": (enabled) => ({ dayTransitionEnabled: enabled }) as SettingsState,
  });
});

afterEach(() => {
  vi.useRealTimers();
  removeFakeHost();
});

const press = (name: string) => {
  fireEvent.click(screen.getByRole("button", { name }));
};
const mode = () => screen.getByTestId("mode").textContent;
const labels = () => {
  const layer = screen.queryByTestId("day-transition");
  return layer && ["before", "after"].map((id) => layer.querySelector(`[data-node="${id}"]`)?.textContent);
};

describe("FocusModeSwitch", () => {
  it("ignores the pressed pill and plays the answer's labels for the other", () => {
    render(
      <DayTransitionProvider initialEnabled>
        <FocusModeSwitch choices={CHOICES} />
        <Mode />
      </DayTransitionProvider>,
    );
    expect(screen.getByRole("button", { name: "Current Block" }).getAttribute("aria-pressed")).toBe("true");

    press("Current Block");
    expect([mode(), labels()]).toEqual(["current-block", null]);

    press("All Day");
    expect([mode(), labels()]).toEqual(["all-day", ["Work", "All Day"]]);
  });
});
