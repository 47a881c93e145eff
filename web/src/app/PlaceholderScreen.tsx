import { useParams } from "react-router";
import type { Screen } from "./screens";
import "./PlaceholderScreen.css";

const TOOLKIT_PANELS: Record<string, string> = { classes: "Classes", spotify: "Spotify" };

export function PlaceholderScreen({ screen }: { screen: Screen }) {
  const { panelId } = useParams();
  const title =
    screen.id === "toolkit-panel" && panelId !== undefined
      ? (TOOLKIT_PANELS[panelId] ?? screen.title)
      : screen.title;
  const Icon = screen.icon;
  return (
    <section className="screen" data-testid={`screen-${screen.id}`} aria-labelledby={`${screen.id}-title`}>
      <header className="screen-header">
        <span className="screen-icon" aria-hidden="true">
          <Icon size={20} />
        </span>
        <h1 id={`${screen.id}-title`}>{title}</h1>
      </header>
      <div className="card screen-placeholder">
        <p>This screen is not built yet.</p>
      </div>
    </section>
  );
}
