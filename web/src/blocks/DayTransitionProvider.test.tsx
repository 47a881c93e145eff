import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../bridge/fakeHost";
import type { BootData } from "../bridge/host";
import type { SettingsState } from "../state/types";
import { DayTransitionProvider } from "./DayTransitionProvider";
import { quietCancelledAnimations } from "./scene/quietCancelledAnimations";
import { useDayTransition } from "./useDayTransition";

function FocusSwitch() {
  const transition = useDayTransition();
  return (
    <>
      <p data-testid="mode">{transition.focusMode}</p>
      <button
        onClick={() => {
          transition.switchFocusMode("all-day", { from: "Morning", to: "All Day" });
        }}
      >
        All Day
      </button>
      <button
        onClick={() => {
          transition.switchFocusMode("current-block", { from: "All Day", to: "Morning" });
        }}
      >
        Current Block
      </button>
      <button
        onClick={() => {
          transition.setTransitionAnimationEnabled(false);
        }}
      >
        Turn off
      </button>
    </>
  );
}

let host: FakeHost;

beforeEach(() => {
  vi.useFakeTimers();
  quietCancelledAnimations();
  host = installFakeHost({
    "settings.setDayTransitionEnabled": (enabled) => ({ dayTransitionEnabled: enabled }) as SettingsState,
  });
});

afterEach(() => {
  vi.useRealTimers();
  removeFakeHost();
  delete window.__morrowlyBoot;
});

const show = (initialEnabled = true) =>
  render(
    <DayTransitionProvider initialEnabled={initialEnabled}>
      <FocusSwitch />
    </DayTransitionProvider>,
  );

const press = (name: string) => {
  fireEvent.click(screen.getByRole("button", { name }));
};
const wait = (ms: number) => {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
};
const mode = () => screen.getByTestId("mode").textContent;
/** The labels on show, left then entered; null while no layer is there. */
const shown = () => {
  const layer = screen.queryByTestId("day-transition");
  if (!layer) return null;
  return ["before", "after"].map((id) => layer.querySelector(`[data-node="${id}"]`)?.textContent);
};
const flagWrites = () =>
  host.calls.filter((c) => c.method === "settings.setDayTransitionEnabled").map((c) => c.params[0]);

describe("DayTransitionProvider", () => {
  it("shows the transition until 4200 ms after the last switch, with that switch's labels", () => {
    const { unmount } = show();
    expect([mode(), shown()]).toEqual(["current-block", null]);

    press("All Day");
    expect([mode(), shown()]).toEqual(["all-day", ["Morning", "All Day"]]);

    wait(3000);
    press("Current Block");
    expect([mode(), shown()]).toEqual(["current-block", ["All Day", "Morning"]]);
    wait(4199);
    expect(shown()).toEqual(["All Day", "Morning"]);
    wait(1);
    expect(shown()).toBeNull();

    press("All Day");
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("does nothing at all when the mode asked for is already shown", () => {
    show();
    press("All Day");
    wait(4200);
    press("All Day");
    expect([mode(), shown()]).toEqual(["all-day", null]);
  });

  it.each<[string, () => void, boolean]>([
    ["the stored flag is off", () => undefined, false],
    [
      "the desktop asks for less motion",
      () => {
        window.__morrowlyBoot = { appearance: { dark: false, reducedMotion: true } } as BootData;
      },
      true,
    ],
    [
      "the page's media query asks for less motion",
      () => {
        vi.spyOn(window, "matchMedia").mockImplementation(
          (query) =>
            ({
              matches: query === "(prefers-reduced-motion: reduce)",
              addEventListener: () => undefined,
              removeEventListener: () => undefined,
            }) as unknown as MediaQueryList,
        );
      },
      true,
    ],
  ])("switches without a transition when %s", (_case, arrange, flag) => {
    arrange();
    show(flag);
    press("All Day");
    expect([mode(), shown()]).toEqual(["all-day", null]);
  });

  it.each<[string, () => void]>([
    [
      "the flag is turned off",
      () => {
        press("Turn off");
      },
    ],
    [
      "the desktop starts asking for less motion",
      () => {
        act(() => {
          host.emit("appearance-changed", { dark: false, reducedMotion: true });
        });
      },
    ],
  ])("takes a showing transition down at once when %s", (_case, stop) => {
    show();
    press("All Day");
    expect(shown()).not.toBeNull();
    stop();
    expect(shown()).toBeNull();
  });

  it("keeps the flag in the settings store: once at start, then on every change", () => {
    show();
    expect(flagWrites()).toEqual([true]);
    press("Turn off");
    expect(flagWrites()).toEqual([true, false]);
  });

  it("refuses to be used outside the provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(() => render(<FocusSwitch />)).toThrow("useDayTransition must be used within DayTransitionProvider");
  });
});
