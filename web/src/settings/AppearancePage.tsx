import { Monitor, Moon, RotateCcw, Sun, ZoomIn, ZoomOut, type LucideIcon } from "lucide-react";
import { Button, ToggleButton } from "react-aria-components";
import { useSettings as useStoredSettings } from "../state/settings";
import { chooseTheme } from "../state/theme";
import type { Theme } from "../state/types";
import { useZoomControl } from "./zoomContext";
import "./AppearancePage.css";

const THEME_CHOICES: readonly { id: Theme; label: string; description: string; icon: LucideIcon }[] = [
  { id: "light", label: "Light", description: "Always light, whatever the system is set to.", icon: Sun },
  { id: "dark", label: "Dark", description: "Always dark, whatever the system is set to.", icon: Moon },
  { id: "system", label: "System", description: "Follow your macOS appearance setting.", icon: Monitor },
];

function ThemeChoices() {
  const { theme } = useStoredSettings();
  return (
    <div className="theme-choices" role="group" aria-labelledby="theme-heading">
      {THEME_CHOICES.map(({ id, label, description, icon: Icon }) => (
        <ToggleButton
          key={id}
          className="choice-card"
          data-testid={`theme-${id}`}
          isSelected={theme === id}
          onChange={() => {
            // The current card chosen again changes nothing.
            if (theme !== id) chooseTheme(id);
          }}
        >
          <Icon size={18} aria-hidden="true" />
          <span className="choice-label">{label}</span>
          <span className="choice-description">{description}</span>
        </ToggleButton>
      ))}
    </div>
  );
}

function ZoomRow() {
  const { handler, level } = useZoomControl();
  return (
    <div className="zoom-row">
      <Button className="button" data-testid="zoom-out" aria-label="Zoom out" onPress={() => void handler.stepOut()}>
        <ZoomOut size={16} aria-hidden="true" />
      </Button>
      <output className="zoom-level" data-testid="zoom-level" aria-label="Zoom level">
        {level.toFixed(2)}
      </output>
      <Button className="button" data-testid="zoom-in" aria-label="Zoom in" onPress={() => void handler.stepIn()}>
        <ZoomIn size={16} aria-hidden="true" />
      </Button>
      <Button className="button" data-testid="zoom-reset" onPress={() => void handler.reset()}>
        <RotateCcw size={16} aria-hidden="true" />
        <span>Reset</span>
      </Button>
    </div>
  );
}

/** The settings page "appearance": the theme and the zoom. */
export function AppearancePage() {
  return (
    <section className="appearance-page" aria-labelledby="appearance-heading">
      <h3 id="appearance-heading">Appearance</h3>
      <p className="muted">Choose how Morrowly looks.</p>
      <p className="eyebrow" id="theme-heading">
        Theme
      </p>
      <ThemeChoices />
      <p className="eyebrow" id="zoom-heading">
        Zoom
      </p>
      <ZoomRow />
    </section>
  );
}
