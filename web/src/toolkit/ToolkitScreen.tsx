import { ArrowUpRight, Wrench } from "lucide-react";
import { Link } from "react-router";
import { callQuietly, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { Button } from "../ui/Button";
import { ScreenHeader } from "../app/ScreenHeader";
import "./Toolkit.css";

/** The route "/toolkit": the dedicated panels and whether each is pinned to the app bar. */
export function ToolkitScreen() {
  const view = useCoreQuery("toolkit.view", [], ["settings"]).data;
  if (!view) return null;
  return (
    <section className="screen toolkit-screen" data-testid="screen-toolkit" aria-labelledby="toolkit-title">
      <ScreenHeader id="toolkit-title" icon={Wrench} title={view.heading} />
      <p className="muted toolkit-intro">{view.text}</p>
      <section aria-labelledby="toolkit-panels-title">
        <h2 id="toolkit-panels-title" className="toolkit-section-title">
          {view.sectionTitle}
        </h2>
        <ul className="toolkit-panels">
          {view.panels.map((panel) => (
            <li key={panel.id} className="card toolkit-panel" data-testid={`toolkit-panel-${panel.id}`}>
              <div className="toolkit-panel-text">
                <h3>{panel.label}</h3>
                <p className="muted">{panel.description}</p>
              </div>
              <div className="toolkit-panel-actions">
                <Button
                  variant={panel.pinned ? "secondary" : "primary"}
                  onPress={() => {
                    callQuietly("settings.setPinnedToolkitPanelsFromList", panel.toggledPins).catch(reportFailure);
                  }}
                >
                  {panel.buttonText}
                </Button>
                <Link className="button ghost" to={panel.route}>
                  {view.openText}
                  <ArrowUpRight size={14} aria-hidden="true" />
                </Link>
              </div>
            </li>
          ))}
        </ul>
      </section>
    </section>
  );
}
