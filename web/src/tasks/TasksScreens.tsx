import { Navigate, useLocation } from "react-router";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { CategoryOverviewScreen } from "./categories/CategoryOverviewScreen";
import { CategoryPage } from "./categories/CategoryPage";
import { YourTasksScreen } from "./list/YourTasksScreen";
import "./TasksScreens.css";

/** Picks the screen for the path below "/tasks" as the core reads it, or goes where it says. */
export function TasksScreens() {
  const { pathname } = useLocation();
  const route = useCoreQuery("taskList.resolveRoute", [pathname], []).data;
  if (!route) return null;
  if (route.redirect) return <Navigate to={route.redirect} replace />;
  switch (route.screen) {
    case "list":
      return <YourTasksScreen />;
    case "categories":
      return <CategoryOverviewScreen />;
    case "category":
      return route.category === null ? null : <CategoryPage name={route.category} />;
  }
}
