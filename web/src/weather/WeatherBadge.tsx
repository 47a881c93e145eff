import {
  Cloud,
  CloudDrizzle,
  CloudFog,
  CloudLightning,
  CloudRain,
  CloudRainWind,
  CloudSnow,
  Cloudy,
  Sun,
  type LucideIcon,
} from "lucide-react";
import type { WeatherIcon, WeatherView } from "./methods";
import { useWeather } from "./useWeather";
import "./WeatherBadge.css";

const ICONS: Record<WeatherIcon, LucideIcon> = {
  sun: Sun,
  clouds: Cloudy,
  fog: CloudFog,
  drizzle: CloudDrizzle,
  rain: CloudRain,
  snow: CloudSnow,
  showers: CloudRainWind,
  thunderstorm: CloudLightning,
  unknown: Cloud,
};

function iconSize(weather: WeatherView, compact: boolean): number {
  if (!compact) return 32;
  return weather.state === "ok" ? 20 : 16;
}

/** Draws one weather state; the compact form is the home screen's. */
export function WeatherDisplay({ weather, compact = false }: { weather: WeatherView; compact?: boolean }) {
  const Icon = ICONS[weather.icon];
  return (
    <span
      className={compact ? "weather-badge compact" : "weather-badge"}
      data-testid="weather-badge"
      data-state={weather.state}
      aria-busy={weather.state === "loading"}
      title={weather.tooltip || undefined}
    >
      <Icon
        className="weather-icon"
        data-icon={weather.icon}
        size={iconSize(weather, compact)}
        aria-hidden="true"
      />
      {weather.state === "error" ? (
        <span className="sr-only">{weather.tooltip}</span>
      ) : (
        <span className="weather-temperature">{weather.temperatureText}</span>
      )}
    </span>
  );
}

/** The current weather, fetched while shown. */
export function WeatherBadge({ compact }: { compact?: boolean }) {
  return <WeatherDisplay weather={useWeather()} compact={compact ?? false} />;
}
