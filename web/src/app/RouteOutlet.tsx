import { Route, Routes, useLocation } from "react-router";
import { AppsScreen } from "../apps/AppsScreen";
import { MusicScreen } from "../apps/MusicScreen";
import { BlocksRoute } from "../blocks/page/BlocksRoute";
import { CalendarRoute } from "../calendar/CalendarRoute";
import { CircleScreen } from "../circle/CircleScreen";
import { HelpRoute } from "../help/HelpRoute";
import { HomeScreen } from "../home/HomeScreen";
import { PomodoroRoute } from "../pomodoro/PomodoroRoute";
import { SignInPage } from "../sync/SignInPage";
import { TasksRoute } from "../tasks/TasksRoute";
import { ToolkitPanelRoute, ToolkitRoute } from "../toolkit/ToolkitRoutes";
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
      {/* The only screen outside the full-height column. */}
      <Route path="/auth/sign-in" element={<SignInPage />} />
      <Route path="/help" element={<HelpRoute />} />
      <Route path="/toolkit" element={<ToolkitRoute />} />
      <Route path="/toolkit/:panelId" element={<ToolkitPanelRoute />} />
      <Route path="/apps" element={<div className="screen-column"><AppsScreen /></div>} />
      <Route path="/spotify" element={<div className="screen-column"><MusicScreen /></div>} />
      <Route path="/social/home" element={<div className="screen-column"><CircleScreen /></div>} />
      {/* The frame turns /settings into the overlay over the home screen. */}
      <Route path="/settings" element={null} />
      <Route path="*" element={null} />
    </Routes>
  );
}
