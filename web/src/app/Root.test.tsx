import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MotionGlobalConfig } from "motion/react";
import { MemoryRouter, useLocation } from "react-router";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeAnswers, type FakeHost } from "../bridge/fakeHost";
import type { ProfileStats } from "../profile/types";
import type { SettingsState, SidebarState } from "../state/types";
import { App } from "./App";
import { FALLBACK_SETTINGS } from "../state/settings";

const SETTINGS: SettingsState = { ...FALLBACK_SETTINGS, theme: "light", dayTransitionEnabled: false, sidebar: { ...FALLBACK_SETTINGS.sidebar, width: 300 } };

const STATS: ProfileStats = {
  totalTasks: 7,
  completedTasks: 3,
  openTasks: 4,
  completionRateLabel: "43%",
  categoriesCount: 2,
};

function LocationProbe() {
  return <output data-testid="location">{useLocation().pathname}</output>;
}

interface HappyWindow {
  happyDOM: { setViewport: (viewport: { width: number; height: number }) => void };
}

function setViewport(width: number) {
  act(() => {
    (window as unknown as HappyWindow).happyDOM.setViewport({ width, height: 800 });
  });
}

/** The frame at `path` in a window `width` wide, over a host that answers what the frame asks. */
function renderFrame(
  { path = "/", width = 1280, sidebar = {}, answers = {} }: {
    path?: string;
    width?: number;
    sidebar?: Partial<SidebarState>;
    answers?: FakeAnswers;
  } = {},
): FakeHost {
  const settings = { ...SETTINGS, sidebar: { ...SETTINGS.sidebar, ...sidebar } };
  window.__morrowlyBoot = { version: "1", settings, appearance: { dark: false, reducedMotion: true }, resolvedTheme: "light" };
  setViewport(width);
  const host = installFakeHost({
    "settings.getState": () => settings,
    "settings.setZoomLevel": (zoomLevel) => ({ ...settings, zoomLevel }),
    "settings.normalizeZoomLevel": () => settings,
    "settings.setSidebar": (next) => ({ ...settings, sidebar: { ...settings.sidebar, ...next } }),
    "theme.resolveTheme": () => "light",
    "app.storageStatus": () => ({ ok: true, problem: "", notices: [] }),
    "profile.stats": () => STATS,
    "app.getVersion": () => "0.0.1",
    "window.getLabel": () => "main",
    ...answers,
  });
  render(
    <MemoryRouter initialEntries={[path]}>
      <App />
      <LocationProbe />
    </MemoryRouter>,
  );
  return host;
}

const panel = () => screen.getByTestId("left-panel");

const navLinks = () =>
  within(screen.getByRole("navigation", { name: "Navigation" }))
    .getAllByRole("link")
    .map((link) => link.textContent);
const storedSidebars = (host: FakeHost) =>
  host.calls.filter((call) => call.method === "settings.setSidebar").map((call) => call.params[0]);

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});
afterAll(() => {
  MotionGlobalConfig.skipAnimations = false;
});
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  removeFakeHost();
  delete window.__morrowlyBoot;
});

// The whole frame mounts in each case; on a busy machine that takes seconds.
describe("the frame", { timeout: 20_000 }, () => {
  it("turns /settings into the overlay over the home screen; Escape closes it and the profile panel together", async () => {
    renderFrame({ path: "/settings" });
    const settings = await screen.findByRole("dialog", { name: "Settings" });
    expect(screen.getByTestId("location").textContent).toBe("/");
    expect(screen.getByTestId("screen-home")).toBeTruthy();
    expect(within(settings).getByRole("button", { name: "Close settings" })).toBeTruthy();

    act(() => {
      window.dispatchEvent(new Event("mwy:open-profile"));
    });
    // Beneath the modal settings it is hidden from the accessibility tree, but open.
    expect(screen.getByTestId("right-panel").dataset["open"]).toBe("true");

    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => {
      expect(screen.queryByRole("dialog", { name: "Settings" })).toBeNull();
    });
    expect(screen.getByTestId("right-panel").dataset["open"]).toBe("false");
  });

  it.each<[string, (host: FakeHost) => void, string, boolean]>([
    ["the Go menu goes to its screen", (host) => {
      host.emit("navigate", "blocks");
    }, "/blocks", false],
    ["Settings… opens over the screen shown, staying there", (host) => {
      host.emit("navigate", "settings");
    }, "/calendar", true],
    ["a screen's request opens the settings in place", () => {
      window.dispatchEvent(new Event("mwy:open-settings"));
    }, "/calendar", true],
  ])("%s", async (_name, send, location, settingsOpen) => {
    const host = renderFrame({ path: "/calendar" });
    act(() => {
      send(host);
    });
    await waitFor(() => {
      expect(screen.getByTestId("location").textContent).toBe(location);
    });
    expect(screen.queryByRole("dialog", { name: "Settings" }) !== null).toBe(settingsOpen);
  });

  it("shows About from the menu with the mark, the name and the release's version", async () => {
    const host = renderFrame({ path: "/tasks" });
    act(() => {
      host.emit("show-about", null);
    });
    const about = await screen.findByRole("dialog", { name: "About Morrowly" });
    expect(within(about).getByRole("heading").textContent).toBe("Morrowly");
    expect(about.querySelector("img")?.getAttribute("src")).toBe("/logo.svg");
    await waitFor(() => {
      expect(within(about).getByTestId("about-version").textContent).toBe("Version 0.1.0 Beta");
    });
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => {
      expect(screen.queryByRole("dialog", { name: "About Morrowly" })).toBeNull();
    });
    expect(screen.getByTestId("location").textContent).toBe("/tasks");
  });

  it("shows the profile's cards from the core and reads them again when the tasks change", async () => {
    let stats = STATS;
    const host = renderFrame({ answers: { "profile.stats": () => stats } });
    fireEvent.click(within(panel()).getByRole("button", { name: "Profile" }));
    const profile = await screen.findByRole("complementary", { name: "Profile" });
    const card = (name: string) => within(profile).getByRole("region", { name }).lastChild?.textContent;

    await waitFor(() => {
      expect(card("Your Taskcard")).toBe("7 Tasks — 4 to Finish");
    });
    expect(within(profile).getByText("CS")).toBeTruthy();
    expect([card("Completion"), card("Categories"), card("Active categories")]).toEqual(["43%", "2", "2"]);

    stats = { ...STATS, totalTasks: 8, openTasks: 5 };
    act(() => {
      host.emit("store-changed", { store: "tasks", revision: 2 });
    });
    await waitFor(() => {
      expect(card("Your Taskcard")).toBe("8 Tasks — 5 to Finish");
    });

    fireEvent.click(within(profile).getByRole("button", { name: "Close panel" }));
    expect(screen.getByTestId("right-panel").dataset["open"]).toBe("false");
  });
});

describe("the left panel", { timeout: 20_000 }, () => {
  it("lists the stored order, and stores the whole record when an item moves or the mode changes", async () => {
    const host = renderFrame({ sidebar: { taskOrder: ["/calendar"], socialOrder: ["/social/home"] } });
    expect(navLinks()).toEqual(["Calendar", "Home", "Tasks", "Blocks", "Pomodoro"]);

    fireEvent.keyDown(screen.getByRole("link", { name: "Tasks" }), { key: "ArrowUp", altKey: true });
    expect(navLinks()).toEqual(["Calendar", "Tasks", "Home", "Blocks", "Pomodoro"]);
    fireEvent.click(screen.getByRole("button", { name: "Social" }));
    expect(navLinks()).toEqual(["My Circle"]);

    await waitFor(() => {
      expect(storedSidebars(host)).toHaveLength(2);
    });
    expect(storedSidebars(host)).toEqual([
      // The stored width of 300 was snapped to 320 when the panel started.
      { open: true, width: 320, mode: "tasks", taskOrder: ["/calendar", "/tasks", "/", "/blocks", "/pomodoro"], socialOrder: ["/social/home"], appOrder: [] },
      { open: true, width: 320, mode: "social", taskOrder: ["/calendar", "/tasks", "/", "/blocks", "/pomodoro"], socialOrder: ["/social/home"], appOrder: [] },
    ]);
  });

  it("narrows to a rail and then an overlay that opens from its edge tab and closes on Escape", () => {
    const host = renderFrame({ width: 1280 });
    expect(panel().dataset["sidebarLayout"]).toBe("expanded");
    expect(screen.getByRole("separator", { name: "Resize sidebar" })).toBeTruthy();

    setViewport(800);
    expect(panel().dataset["sidebarLayout"]).toBe("rail");
    expect(screen.queryByRole("separator", { name: "Resize sidebar" })).toBeNull();
    // Icons only, still named; the mode switch is one cycling button.
    expect(navLinks()).toEqual(["Home", "Tasks", "Calendar", "Blocks", "Pomodoro"]);
    fireEvent.click(screen.getByRole("button", { name: "Toggle navigation mode" }));
    expect(navLinks()).toEqual(["My Circle"]);
    fireEvent.click(screen.getByRole("button", { name: "Toggle navigation mode" }));
    expect(navLinks()).toEqual(["Toolbox"]);

    setViewport(600);
    expect(panel().dataset).toMatchObject({ sidebarLayout: "overlay", open: "false" });
    fireEvent.click(screen.getByRole("button", { name: "Open sidebar" }));
    expect(panel().dataset["open"]).toBe("true");
    expect(screen.getByTestId("sidebar-scrim")).toBeTruthy();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(panel().dataset["open"]).toBe("false");

    // The overlay's own open state is never stored.
    expect(storedSidebars(host).every((record) => (record as SidebarState).open)).toBe(true);
  });

  it("keeps the resize to one snap width, limited to 38 % of the window", () => {
    const host = renderFrame({ width: 1000, sidebar: { width: 520 } });
    const strip = screen.getByRole("separator", { name: "Resize sidebar" });
    expect(strip.getAttribute("aria-valuenow")).toBe("380");
    expect(screen.getByTestId("app-zoom-root").querySelector<HTMLElement>(".content")?.style.paddingLeft).toBe("380px");

    fireEvent.keyDown(strip, { key: "ArrowLeft" });
    expect(strip.getAttribute("aria-valuenow")).toBe("320");
    expect(storedSidebars(host).at(-1)).toMatchObject({ width: 320 });
  });
});
