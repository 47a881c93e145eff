import { lazy, Suspense } from "react";

// The task screens' code loads when they are first visited, not with the first screen.
const TasksScreens = lazy(() => import("./TasksScreens").then((module) => ({ default: module.TasksScreens })));

/** The routes "/tasks/*". */
export function TasksRoute() {
  return (
    <div className="screen-column">
      <Suspense fallback={null}>
        <TasksScreens />
      </Suspense>
    </div>
  );
}
