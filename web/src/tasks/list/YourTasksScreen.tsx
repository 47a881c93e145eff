import { FolderKanban } from "lucide-react";
import { Link } from "react-router";
import { Breadcrumb } from "../categories/Breadcrumb";
import { FadingHeading } from "./FadingHeading";
import { TaskList } from "./TaskList";

/** "/tasks": every task of the user's own. */
export function YourTasksScreen() {
  return (
    <section className="screen tasks-screen" data-testid="screen-tasks" aria-labelledby="tasks-title">
      <Breadcrumb crumbs={[{ label: "Your Tasks" }]} />
      <header className="tasks-heading">
        <FadingHeading id="tasks-title" text="Your  Tasks" />
        <Link className="button" to="/tasks/categories">
          <FolderKanban size={16} aria-hidden="true" />
          Categories
        </Link>
      </header>
      <TaskList />
    </section>
  );
}
