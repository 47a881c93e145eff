import { Route, Routes, useLocation } from "react-router";
import { BlocksRoute } from "../blocks/page/BlocksRoute";
import { CalendarRoute } from "../calendar/CalendarRoute";
import { HomeScreen } from "../home/HomeScreen";
import { PomodoroRoute } from "../pomodoro/PomodoroRoute";
import { TasksRoute } from "../tasks/TasksRoute";
import { PlaceholderScreen } from "./PlaceholderScreen";
import { SCREENS } from "./screens";
import "./RouteOutlet.css";

export function RouteOutlet() {
  const location = useLocation();
  // Keyed by path so every change of path mounts the new screen afresh.
  return (
    <Routes location={location} key={location.pathname}>
      <Route path="/blocks" element={<BlocksRoute />} />
      <Route path="/" element={<HomeScreen />} />
      <Route path="/pomodoro" element={<PomodoroRoute />} />
      <Route path="/tasks/*" element={<TasksRoute />} />
      <Route path="/calendar" element={<CalendarRoute />} />
      {SCREENS.map((screen) => (
        <Route
          key={screen.id}
          path={screen.path}
          element={
            screen.id === "sign-in" ? (
              <PlaceholderScreen screen={screen} />
            ) : (
              <div className="screen-column">
                <PlaceholderScreen screen={screen} />
              </div>
            )
          }
        />
      ))}
      {/* The frame turns /settings into the overlay over the home screen. */}
      <Route path="/settings" element={null} />
      <Route path="*" element={null} />
    </Routes>
  );
}
