import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost, type FakeAnswers, type FakeHost } from "../bridge/fakeHost";
import type { SettingsState, Theme } from "../state/types";
import type { ZoomHandler } from "../state/zoom";
import { SettingsBook } from "./SettingsBook";
import { FALLBACK_SETTINGS } from "../state/settings";

const SETTINGS: SettingsState = { ...FALLBACK_SETTINGS, theme: "light" };

const ZOOM: ZoomHandler = {
  level: () => 1,
  stepIn: () => Promise.resolve(),
  stepOut: () => Promise.resolve(),
  reset: () => Promise.resolve(),
  settle: () => Promise.resolve(),
};

interface HappyWindow {
  happyDOM: { setViewport: (viewport: { width: number; height: number }) => void };
}

function renderBook({ width = 1280, answers = {} }: { width?: number; answers?: FakeAnswers } = {}): FakeHost {
  let stored = SETTINGS;
  window.__morrowlyBoot = {
    version: "1",
    settings: stored,
    appearance: { dark: false, reducedMotion: true },
    resolvedTheme: "light",
  };
  (window as unknown as HappyWindow).happyDOM.setViewport({ width, height: 800 });
  const host = installFakeHost({
    "settings.getState": () => stored,
    "settings.setTheme": (theme) => (stored = { ...stored, theme }),
    "theme.resolveTheme": (theme) => (theme === "dark" ? "dark" : "light"),
    "app.getVersion": () => "0.0.1",
    ...answers,
  });
  render(
    <SettingsBook zoom={{ handler: ZOOM, level: 1 }} />,
  );
  return host;
}

const card = (label: string) => screen.getByRole("button", { name: new RegExp(`^${label}`) });

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
afterEach(() => {
  removeFakeHost();
  delete window.__morrowlyBoot;
  document.documentElement.classList.remove("dark");
});

describe("the settings book", () => {
  it("goes from a card to its page and back to the overview", async () => {
    renderBook();
    fireEvent.click(card("Appearance"));
    expect(await screen.findByRole("heading", { name: "Appearance" })).toBeTruthy();
    expect(screen.queryByText("Choose a section to configure Morrowly.")).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Back to Settings" }));
    expect(await screen.findByText("Choose a section to configure Morrowly.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Back to Settings" })).toBeNull();
  });

  it.each([
    [700, true],
    [767, true],
    [768, false],
    [1000, false],
  ])("in a window %i pixels wide shows the section bar: %s", (width, shown) => {
    renderBook({ width });
    expect(screen.queryByRole("navigation", { name: "Settings sections" }) !== null).toBe(shown);
  });

  it("marks the current page in the section bar and moves with it", async () => {
    renderBook({ width: 700 });
    const bar = screen.getByRole("navigation", { name: "Settings sections" });
    const current = () => within(bar).getByRole("button", { current: "page" }).textContent;
    expect(current()).toBe("Home");

    fireEvent.click(within(bar).getByRole("button", { name: "Appearance" }));
    expect(await screen.findByRole("heading", { name: "Appearance" })).toBeTruthy();
    expect(current()).toBe("Appearance");
  });

  it.each<[string, FakeAnswers, string | null]>([
    ["shows the version the host reports", {}, "v0.0.1"],
    ["shows no line when the host cannot say", { "app.getVersion": () => Promise.reject(new Error("no")) }, null],
  ])("%s", async (_name, answers, line) => {
    const host = renderBook({ answers });
    await waitFor(() => {
      expect(host.calls.some(({ method }) => method === "app.getVersion")).toBe(true);
    });
    await act(() => Promise.resolve());
    expect(screen.queryByTestId("settings-version")?.textContent ?? null).toBe(line);
  });
});

describe("the appearance page", () => {
  const themeCalls = (host: FakeHost) =>
    host.calls.filter(({ method }) => method === "settings.setTheme").map(({ params }) => params[0] as Theme);

  it("applies a theme at once, presses its card, and leaves the current one alone", async () => {
    const host = renderBook();
    fireEvent.click(card("Appearance"));
    const light = await screen.findByRole("button", { name: /^Light/ });
    expect(light.getAttribute("aria-pressed")).toBe("true");

    fireEvent.click(light);
    fireEvent.click(screen.getByRole("button", { name: /^Dark/ }));
    await waitFor(() => {
      expect(document.documentElement.classList.contains("dark")).toBe(true);
    });
    expect(themeCalls(host)).toEqual(["dark"]);
  });
});
