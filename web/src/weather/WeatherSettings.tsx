import { useEffect, useRef, useState } from "react";
import { Group, Input, Label, TextField } from "react-aria-components";
import { call, reasonOf, reportFailure } from "../bridge/client";
import { useSettings } from "../state/settings";
import type { WeatherCoords } from "../state/types";
import { Button } from "../ui/Button";
import type { CoordsFields } from "./methods";
import { refreshWeather } from "./refresh";
import "./WeatherSettings.css";

const SAVED_LINE_MS = 2000;

interface Message {
  text: string;
  saved: boolean;
  invalid: { latitude: boolean; longitude: boolean };
}

function sameCoords(a: WeatherCoords | null, b: WeatherCoords | null): boolean {
  return a === b || (a !== null && b !== null && a.lat === b.lat && a.lon === b.lon);
}

/** The settings page "weather": a fixed place for the forecast, or the device's location. */
export function WeatherSettings() {
  const saved = useSettings().weatherCoords;
  const [fields, setFields] = useState<CoordsFields>({ latitude: "", longitude: "" });
  const [message, setMessage] = useState<Message | null>(null);
  const typed = useRef(false);
  const hideTimer = useRef<number | undefined>(undefined);

  useEffect(() => {
    call("weather.coordsFields").then((shown) => {
      // What the person typed meanwhile wins over the stored text.
      if (!typed.current) setFields(shown);
    }, reportFailure);
    return () => {
      window.clearTimeout(hideTimer.current);
    };
  }, []);

  const edit = (field: keyof CoordsFields) => (value: string) => {
    typed.current = true;
    setFields((current) => ({ ...current, [field]: value }));
  };

  const showMessage = (next: Message | null) => {
    window.clearTimeout(hideTimer.current);
    setMessage(next);
    if (next?.saved) {
      hideTimer.current = window.setTimeout(() => {
        setMessage(null);
      }, SAVED_LINE_MS);
    }
  };

  const failed = (error: unknown) => {
    showMessage({ text: reasonOf(error), saved: false, invalid: { latitude: false, longitude: false } });
  };

  const save = () => {
    showMessage(null);
    const before = saved;
    call("weather.saveCoords", fields.latitude, fields.longitude).then((answer) => {
      showMessage({ text: answer.message, saved: answer.saved, invalid: answer.invalid });
      // New numbers reach the widget through the settings; the same ones would not.
      if (answer.saved && sameCoords(before, answer.coords)) refreshWeather();
    }, failed);
  };

  const useDevice = () => {
    showMessage(null);
    const before = saved;
    call("weather.useDeviceLocation").then((shown) => {
      typed.current = false;
      setFields(shown);
      if (before === null) refreshWeather();
    }, failed);
  };

  return (
    <section className="weather-settings" aria-labelledby="weather-heading">
      <h3 id="weather-heading">Weather</h3>
      <p className="muted">Use a fixed location for consistent forecast data across sessions.</p>
      <p className="note">
        Leave these empty to use your device location (if permitted). Coordinates are useful when planning for a
        different city.
      </p>
      <Group className="weather-fields" aria-label="Location coordinates">
        <TextField
          className="weather-field"
          value={fields.latitude}
          onChange={edit("latitude")}
          isInvalid={message?.invalid.latitude ?? false}
        >
          <Label>Latitude</Label>
          <Input placeholder="e.g. 34.0549" inputMode="decimal" autoComplete="off" spellCheck={false} />
        </TextField>
        <TextField
          className="weather-field"
          value={fields.longitude}
          onChange={edit("longitude")}
          isInvalid={message?.invalid.longitude ?? false}
        >
          <Label>Longitude</Label>
          <Input placeholder="e.g. -118.2452" inputMode="decimal" autoComplete="off" spellCheck={false} />
        </TextField>
      </Group>
      <p
        className={message?.saved ? "weather-message saved" : "weather-message"}
        role="status"
        data-testid="weather-message"
      >
        {message?.text ?? ""}
      </p>
      <div className="weather-actions">
        <Button variant="primary" onPress={save}>
          Save Coordinates
        </Button>
        <Button onPress={useDevice}>Use device location</Button>
      </div>
    </section>
  );
}
