import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import type { SettingsState, WeatherCoords } from "../state/types";
import type { WeatherView } from "./methods";
import { refreshWeather } from "./refresh";
import { WeatherBadge } from "./WeatherBadge";

afterEach(removeFakeHost);

const badge = () => screen.getByTestId("weather-badge");
const icon = () => badge().querySelector("[data-icon]")?.getAttribute("data-icon");

function view(temperature: number, weatherIcon: WeatherView["icon"] = "sun"): WeatherView {
  return {
    state: "ok",
    tempF: temperature,
    temperatureText: `${String(temperature)}°`,
    icon: weatherIcon,
    tooltip: "Current weather (Forecasts)",
  };
}

function settingsWith(weatherCoords: WeatherCoords | null): SettingsState {
  return { weatherCoords } as SettingsState;
}

describe("WeatherBadge", () => {
  it("is busy while loading, then shows the icon and temperature of the answer", async () => {
    const answer = deferred<WeatherView>();
    installFakeHost({ "settings.getState": () => settingsWith(null), "weather.current": () => answer.promise });
    render(<WeatherBadge compact />);
    expect(badge().dataset.state).toBe("loading");
    expect(badge().getAttribute("aria-busy")).toBe("true");
    expect(badge().textContent).toBe("…");

    answer.resolve(view(72, "rain"));
    await waitFor(() => {
      expect(badge().dataset.state).toBe("ok");
    });
    expect(icon()).toBe("rain");
    expect(badge().textContent).toBe("72°");
    expect(badge().getAttribute("aria-busy")).toBe("false");
    expect(badge().title).toBe("Current weather (Forecasts)");
  });

  it("fetches again when the coordinates change and drops the answer that was overtaken", async () => {
    let coords: WeatherCoords | null = null;
    const answers = [deferred<WeatherView>(), deferred<WeatherView>()];
    let asked = 0;
    const host = installFakeHost({
      "settings.getState": () => settingsWith(coords),
      "weather.current": () => {
        const next = answers[asked++];
        if (!next) throw new Error("asked too often");
        return next.promise;
      },
    });
    render(<WeatherBadge />);
    await waitFor(() => {
      expect(asked).toBe(1);
    });

    coords = { lat: 52.5, lon: 13.4 };
    act(() => {
      host.emit("store-changed", { store: "settings", revision: 2 });
    });
    await waitFor(() => {
      expect(asked).toBe(2);
    });
    answers[1]?.resolve(view(60));
    answers[0]?.resolve(view(90));
    await waitFor(() => {
      expect(badge().textContent).toBe("60°");
    });
    await act(async () => {
      await answers[0]?.promise;
    });
    expect(badge().textContent).toBe("60°");
  });

  it("fetches again when the same coordinates are saved again, but not for other settings", async () => {
    let asked = 0;
    const host = installFakeHost({
      "settings.getState": () => settingsWith(null),
      "weather.current": () => view(40 + asked++),
    });
    render(<WeatherBadge />);
    await waitFor(() => {
      expect(badge().textContent).toBe("40°");
    });
    act(() => {
      host.emit("store-changed", { store: "settings", revision: 2 });
    });
    await waitFor(() => {
      expect(host.calls.filter((c) => c.method === "settings.getState")).toHaveLength(2);
    });
    expect(asked).toBe(1);

    act(() => {
      refreshWeather();
    });
    await waitFor(() => {
      expect(badge().textContent).toBe("41°");
    });
  });

  it("shows the outlined cloud and no temperature when the weather is unavailable", async () => {
    installFakeHost({
      "settings.getState": () => settingsWith(null),
      "weather.current": () => ({
        state: "error",
        tempF: null,
        temperatureText: "",
        icon: "unknown",
        tooltip: "Weather unavailable",
      }),
    });
    render(<WeatherBadge compact />);
    await waitFor(() => {
      expect(badge().dataset.state).toBe("error");
    });
    expect(icon()).toBe("unknown");
    expect(badge().title).toBe("Weather unavailable");
    expect(badge().querySelector(".weather-temperature")).toBeNull();
  });
});
