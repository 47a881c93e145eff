import type { WeatherCoords } from "../state/types";

/** The icon names of the core's weather classes. */
export type WeatherIcon =
  | "sun"
  | "clouds"
  | "fog"
  | "drizzle"
  | "rain"
  | "snow"
  | "showers"
  | "thunderstorm"
  | "unknown";

/** What the widget draws: the core's view of one weather state. */
export interface WeatherView {
  state: "loading" | "ok" | "error";
  tempF: number | null;
  temperatureText: string;
  icon: WeatherIcon;
  tooltip: string;
}

/** The weather page's two fields as text. */
export interface CoordsFields {
  latitude: string;
  longitude: string;
}

export interface CoordsSaveAnswer {
  saved: boolean;
  coords: WeatherCoords | null;
  message: string;
  invalid: { latitude: boolean; longitude: boolean };
}

/** The weather and its place; merged into the bridge's `Methods`. */
export interface WeatherMethods {
  "weather.current": { params: []; result: WeatherView };
  "weather.coordsFields": { params: []; result: CoordsFields };
  "weather.saveCoords": { params: [latitude: string, longitude: string]; result: CoordsSaveAnswer };
  "weather.useDeviceLocation": { params: []; result: CoordsFields };
}
