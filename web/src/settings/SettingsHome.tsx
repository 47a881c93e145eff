import { Button } from "react-aria-components";
import { SETTINGS_PAGES } from "./pages";
import { useSettings } from "./SettingsProvider";

/** The overview: one card for each page of the book. */
export function SettingsHome() {
  const { navigate } = useSettings();
  return (
    <section className="settings-home" aria-labelledby="settings-home-heading">
      <h3 id="settings-home-heading">Settings</h3>
      <p className="muted">Choose a section to configure Morrowly.</p>
      <div className="settings-cards">
        {SETTINGS_PAGES.filter(({ id }) => id !== "home").map(({ id, label, description, icon: Icon }) => (
          <Button
            key={id}
            className="settings-card"
            data-testid={`settings-card-${id}`}
            onPress={() => {
              navigate(id);
            }}
          >
            <span className="settings-card-icon">
              <Icon size={20} aria-hidden="true" />
            </span>
            <span className="settings-card-text">
              <span className="settings-card-label">{label}</span>
              <span className="settings-card-description">{description}</span>
            </span>
          </Button>
        ))}
      </div>
    </section>
  );
}
