import { lazy, Suspense } from "react";

// The page's code loads when the page is first visited, not with the first screen.
const HelpScreen = lazy(() => import("./HelpScreen").then((module) => ({ default: module.HelpScreen })));

/** The route "/help". */
export function HelpRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <HelpScreen />
      </Suspense>
    </div>
  );
}
