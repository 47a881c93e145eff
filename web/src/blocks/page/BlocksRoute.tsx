import { lazy, Suspense } from "react";

// The page's code loads when the page is first visited, not with the first screen.
const BlocksScreen = lazy(() => import("./BlocksScreen").then((module) => ({ default: module.BlocksScreen })));

/** The route "/blocks". */
export function BlocksRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <BlocksScreen />
      </Suspense>
    </div>
  );
}
