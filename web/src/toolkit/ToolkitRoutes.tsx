import { lazy, Suspense } from "react";

// The pages' code loads when they are first visited, not with the first screen.
const ToolkitScreen = lazy(() => import("./ToolkitScreen").then((module) => ({ default: module.ToolkitScreen })));
const ToolkitPanelScreen = lazy(() =>
  import("./ToolkitPanelScreen").then((module) => ({ default: module.ToolkitPanelScreen })),
);

/** The route "/toolkit". */
export function ToolkitRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <ToolkitScreen />
      </Suspense>
    </div>
  );
}

/** The route "/toolkit/:panelId". */
export function ToolkitPanelRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <ToolkitPanelScreen />
      </Suspense>
    </div>
  );
}
