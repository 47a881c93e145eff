import { Music } from "lucide-react";
import "./AppsScreen.css";

/** The route "/spotify": the music service's page; there is no connection to it yet. */
export function MusicScreen() {
  return (
    <section className="screen apps-screen" data-testid="screen-spotify" aria-labelledby="spotify-title">
      <header className="screen-header">
        <span className="screen-icon music" aria-hidden="true">
          <Music size={20} />
        </span>
        <h1 id="spotify-title">Spotify</h1>
      </header>
      <p className="muted apps-intro">
        Connect Spotify to surface listening context, focus sessions, and music shortcuts inside Morrowly.
      </p>
    </section>
  );
}
