import { useEffect, useState } from "react";
import { call, reportFailure } from "../bridge/client";
import { useSettings } from "../state/settings";
import type { WeatherView } from "./methods";
import { onWeatherRefresh } from "./refresh";

const LOADING: WeatherView = { state: "loading", tempF: null, temperatureText: "…", icon: "clouds", tooltip: "" };
// Only when the core itself cannot be reached; the core answers its own error state otherwise.
const UNREACHABLE: WeatherView = {
  state: "error",
  tempF: null,
  temperatureText: "",
  icon: "unknown",
  tooltip: "Weather unavailable",
};

/**
 * The current weather, fetched when the widget is shown and again whenever the saved
 * coordinates change (or are saved again); an answer overtaken by a newer fetch, or
 * arriving after the widget has gone, is dropped.
 */
export function useWeather(): WeatherView {
  const coordsText = JSON.stringify(useSettings().weatherCoords);
  const [refreshes, setRefreshes] = useState(0);
  useEffect(
    () =>
      onWeatherRefresh(() => {
        setRefreshes((count) => count + 1);
      }),
    [],
  );

  const key = `${coordsText} ${refreshes}`;
  const [answered, setAnswered] = useState<{ key: string; view: WeatherView }>({ key: "", view: LOADING });
  useEffect(() => {
    let live = true;
    call("weather.current").then(
      (view) => {
        if (live) setAnswered({ key, view });
      },
      (error: unknown) => {
        reportFailure(error);
        if (live) setAnswered({ key, view: UNREACHABLE });
      },
    );
    return () => {
      live = false;
    };
  }, [key]);

  return answered.key === key ? answered.view : LOADING;
}
