import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import type { SettingsState } from "../state/types";
import { onWeatherRefresh } from "./refresh";
import { WeatherSettings } from "./WeatherSettings";

afterEach(() => {
  vi.useRealTimers();
  removeFakeHost();
});

const field = (name: string) => screen.getByRole<HTMLInputElement>("textbox", { name });
const message = () => screen.getByTestId("weather-message");

describe("WeatherSettings", () => {
  it("shows the green saved line for two seconds and refreshes the weather when the same place is saved", async () => {
    const saved = { lat: 34.0549, lon: -118.2452 };
    installFakeHost({
      "settings.getState": () => ({ weatherCoords: saved }) as SettingsState,
      "weather.coordsFields": () => ({ latitude: "34.0549", longitude: "-118.2452" }),
      "weather.saveCoords": () => ({
        saved: true,
        coords: saved,
        message: "Weather settings saved. Weather will refresh.",
        invalid: { latitude: false, longitude: false },
      }),
    });
    const refreshed = vi.fn();
    const stop = onWeatherRefresh(refreshed);
    render(<WeatherSettings />);
    await waitFor(() => {
      expect(field("Latitude").value).toBe("34.0549");
    });
    expect(field("Longitude").value).toBe("-118.2452");

    vi.useFakeTimers({ shouldAdvanceTime: true });
    fireEvent.click(screen.getByRole("button", { name: "Save Coordinates" }));
    await waitFor(() => {
      expect(message().textContent).toBe("Weather settings saved. Weather will refresh.");
    });
    expect(message().className).toContain("saved");
    expect(refreshed).toHaveBeenCalledTimes(1);
    act(() => {
      vi.advanceTimersByTime(1900);
    });
    expect(message().textContent).not.toBe("");
    act(() => {
      vi.advanceTimersByTime(200);
    });
    expect(message().textContent).toBe("");
    stop();
  });

  it("keeps a refusal on screen and marks the fields it names", async () => {
    installFakeHost({
      "settings.getState": () => ({ weatherCoords: null }) as SettingsState,
      "weather.coordsFields": () => ({ latitude: "", longitude: "" }),
      "weather.saveCoords": () => ({
        saved: false,
        coords: null,
        message: "Latitude must be between -90 and 90.",
        invalid: { latitude: true, longitude: false },
      }),
    });
    render(<WeatherSettings />);
    fireEvent.change(field("Latitude"), { target: { value: "90.5" } });
    fireEvent.click(screen.getByRole("button", { name: "Save Coordinates" }));
    await waitFor(() => {
      expect(message().textContent).toBe("Latitude must be between -90 and 90.");
    });
    expect(field("Latitude").getAttribute("aria-invalid")).toBe("true");
    expect(field("Longitude").getAttribute("aria-invalid")).toBeNull();
    expect(field("Latitude").value).toBe("90.5");
  });
});
