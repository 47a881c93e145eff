const listeners = new Set<() => void>();

/**
 * Asks every shown weather widget to fetch again. Saving the coordinates already saved
 * changes no value a widget could notice, yet the person expects fresh weather.
 */
export function refreshWeather(): void {
  for (const listener of listeners) listener();
}

export function onWeatherRefresh(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
