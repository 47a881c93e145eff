import { Monitor, Moon, RotateCcw, Settings, Sun, X, ZoomIn, ZoomOut, type LucideIcon } from "lucide-react";
import { useEffect, useState } from "react";
import { Button, Dialog, Heading, Modal, ModalOverlay, ToggleButton } from "react-aria-components";
import { call } from "../bridge/client";
import type { Theme } from "../bridge/types";
import { chooseTheme } from "../state/theme";
import type { ZoomHandler } from "../state/zoom";

const THEME_CHOICES: readonly { id: Theme; label: string; description: string; icon: LucideIcon }[] = [
  { id: "light", label: "Light", description: "Always light, whatever the system is set to.", icon: Sun },
  { id: "dark", label: "Dark", description: "Always dark, whatever the system is set to.", icon: Moon },
  { id: "system", label: "System", description: "Follow your macOS appearance setting.", icon: Monitor },
];

interface SettingsOverlayProps {
  open: boolean;
  onClose: () => void;
  theme: Theme;
  zoom: ZoomHandler;
  zoomLevel: number;
}

function VersionLine() {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    // No line at all when the host cannot say.
    call("app.getVersion").then(
      (value) => {
        if (live) setVersion(value);
      },
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  return version === null ? null : <p className="version">v{version}</p>;
}

export function SettingsOverlay({ open, onClose, theme, zoom, zoomLevel }: SettingsOverlayProps) {
  return (
    <ModalOverlay
      isOpen={open}
      onOpenChange={(isOpen) => {
        if (!isOpen) onClose();
      }}
      isDismissable
      // Escape is the frame's: it closes every open layer at once.
      isKeyboardDismissDisabled
      className="settings-backdrop"
    >
      <Modal className="settings-modal">
        <Dialog className="settings-dialog" aria-label="Settings" data-testid="settings-overlay">
          <Button className="icon-button round settings-close" aria-label="Close settings" onPress={onClose}>
            <X size={16} aria-hidden="true" />
          </Button>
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
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}
