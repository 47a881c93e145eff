import { LayoutGrid, Music } from "lucide-react";
import { ScreenHeader } from "../app/ScreenHeader";
import "./AppsScreen.css";

/** The route "/apps": where integrations will live; nothing on it acts yet. */
export function AppsScreen() {
  return (
    <section className="screen apps-screen" data-testid="screen-apps" aria-labelledby="apps-title">
      <ScreenHeader id="apps-title" icon={LayoutGrid} title="Apps" />
      <p className="muted apps-intro">
        Integrations you add will appear here. Connect your tools to bring tasks, timelines, and updates into Morrowly.
      </p>
      <div className="card apps-card">
        <span className="apps-card-icon" aria-hidden="true">
          <Music size={18} />
        </span>
        <div>
          <p className="eyebrow">First Integration</p>
          <p className="apps-card-name">Spotify</p>
        </div>
      </div>
    </section>
  );
}
