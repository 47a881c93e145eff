import { lazy, Suspense } from "react";

// The page's code loads when the page is first visited, not with the first screen.
const CalendarPage = lazy(() => import("./CalendarPage").then((module) => ({ default: module.CalendarPage })));

/** The route "/calendar". */
export function CalendarRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <CalendarPage />
      </Suspense>
    </div>
  );
}
