import { Monitor, Moon, RotateCcw, Settings, Sun, ZoomIn, ZoomOut, type LucideIcon } from "lucide-react";
import { Button, Heading, ToggleButton } from "react-aria-components";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { chooseTheme } from "./theme";
import type { Theme } from "./types";
import type { ZoomHandler } from "./zoom";
import "./SettingsOverview.css";

const THEME_CHOICES: readonly { id: Theme; label: string; description: string; icon: LucideIcon }[] = [
  { id: "light", label: "Light", description: "Always light, whatever the system is set to.", icon: Sun },
  { id: "dark", label: "Dark", description: "Always dark, whatever the system is set to.", icon: Moon },
  { id: "system", label: "System", description: "Follow your macOS appearance setting.", icon: Monitor },
];

interface SettingsOverviewProps {
  theme: Theme;
  zoom: ZoomHandler;
  zoomLevel: number;
}

function VersionLine() {
  // No line at all when the host cannot say.
  const { data: version } = useCoreQuery("app.getVersion", [], []);
  return version === undefined ? null : <p className="version">v{version}</p>;
}

/** The first page of the settings: how the app looks and how large it is drawn. */
export function SettingsOverview({ theme, zoom, zoomLevel }: SettingsOverviewProps) {
  return (
    <>
      <header className="settings-header">
        <Settings size={28} aria-hidden="true" className="settings-gear" />
        <div>
          <Heading slot="title" className="settings-title">
            Settings
          </Heading>
          <VersionLine />
        </div>
      </header>

      <div className="settings-body">
        <section aria-labelledby="appearance-heading">
          <h3 id="appearance-heading">Appearance</h3>
          <p className="muted">Choose how Morrowly looks.</p>
          <p className="eyebrow">Theme</p>
          <div className="theme-choices">
            {THEME_CHOICES.map(({ id, label, description, icon: Icon }) => (
              <ToggleButton
                key={id}
                className="choice-card"
                data-testid={`theme-${id}`}
                isSelected={theme === id}
                onChange={() => {
                  chooseTheme(id);
                }}
              >
                <Icon size={18} aria-hidden="true" />
                <span className="choice-label">{label}</span>
                <span className="choice-description">{description}</span>
              </ToggleButton>
            ))}
          </div>
        </section>

        <section aria-labelledby="zoom-heading">
          <h3 id="zoom-heading">Zoom</h3>
          <div className="zoom-row">
            <Button className="button" data-testid="zoom-out" aria-label="Zoom out" onPress={() => void zoom.stepOut()}>
              <ZoomOut size={16} aria-hidden="true" />
            </Button>
            <output className="zoom-level" data-testid="zoom-level" aria-label="Zoom level">
              {zoomLevel.toFixed(2)}
            </output>
            <Button className="button" data-testid="zoom-in" aria-label="Zoom in" onPress={() => void zoom.stepIn()}>
              <ZoomIn size={16} aria-hidden="true" />
            </Button>
            <Button className="button" data-testid="zoom-reset" onPress={() => void zoom.reset()}>
              <RotateCcw size={16} aria-hidden="true" />
              <span>Reset</span>
            </Button>
          </div>
        </section>
      </div>
    </>
  );
}
