import { LayoutGrid, Music } from "lucide-react";
import "./AppsScreen.css";

/** The route "/apps": where integrations will live; nothing on it acts yet. */
export function AppsScreen() {
  return (
    <section className="screen apps-screen" data-testid="screen-apps" aria-labelledby="apps-title">
      <header className="screen-header">
        <span className="screen-icon" aria-hidden="true">
          <LayoutGrid size={20} />
        </span>
        <h1 id="apps-title">Apps</h1>
      </header>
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
