import { lazy, Suspense } from "react";

// The page's code loads when the page is first visited, not with the first screen.
const PomodoroScreen = lazy(() => import("./PomodoroScreen").then((module) => ({ default: module.PomodoroScreen })));

/** The route "/pomodoro". */
export function PomodoroRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <PomodoroScreen />
      </Suspense>
    </div>
  );
}
