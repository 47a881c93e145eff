import { Sparkles, Wrench } from "lucide-react";
import { useParams } from "react-router";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { ClassesScreen } from "../classes/ClassesScreen";
import { ScreenHeader } from "../app/ScreenHeader";
import "./Toolkit.css";

/** The route "/toolkit/:panelId": the classes page, a reserved panel, or an unknown id. */
export function ToolkitPanelScreen() {
  const panelId = useParams().panelId ?? "";
  const view = useCoreQuery("toolkit.panelView", [panelId], []).data;
  if (!view) return null;
  if (view.kind === "classes") return <ClassesScreen />;
  return (
    <section className="screen toolkit-screen" data-testid="screen-toolkit-panel" aria-labelledby="toolkit-panel-title">
      <ScreenHeader id="toolkit-panel-title" icon={Wrench} title={view.heading} />
      <p className="muted toolkit-intro">{view.text}</p>
      {view.comingSoon && (
        <div className="toolkit-coming-soon" data-testid="toolkit-coming-soon">
          <Sparkles size={18} aria-hidden="true" />
          <h2>{view.comingSoon.title}</h2>
          <p className="muted">{view.comingSoon.text}</p>
        </div>
      )}
    </section>
  );
}
