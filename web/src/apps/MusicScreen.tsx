import { Music } from "lucide-react";
import { ScreenHeader } from "../app/ScreenHeader";
import "./AppsScreen.css";

/** The route "/spotify": the music service's page; there is no connection to it yet. */
export function MusicScreen() {
  return (
    <section className="screen apps-screen" data-testid="screen-spotify" aria-labelledby="spotify-title">
      <ScreenHeader id="spotify-title" icon={Music} title="Spotify" tint="music" />
      <p className="muted apps-intro">
        Connect Spotify to surface listening context, focus sessions, and music shortcuts inside Morrowly.
      </p>
    </section>
  );
}
