import { Palette } from "lucide-react";
import { useLocation } from "react-router";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../../ui/Button";
import { TaskList } from "../list/TaskList";
import { Breadcrumb } from "./Breadcrumb";
import { StatusLine } from "../../ui/StatusLine";
import { StyledCategory } from "./StyledCategory";
import type { Status } from "./types";
import "./categories.css";

function arrivalStatus(state: unknown): Status | null {
  if (typeof state !== "object" || state === null || !("status" in state)) return null;
  return state.status as Status;
}

/** One category's tasks: the list with its category filter fixed to it. */
export function CategoryPage({ name }: { name: string }) {
  const location = useLocation();
  const overview = useCoreQuery("taskList.categoryOverview", [], ["settings", "tasks"]).data;
  const configured = overview?.rows.find((row) => row.name.toLocaleLowerCase() === name.toLocaleLowerCase())?.configured;
  const status = arrivalStatus(location.state);
  return (
    <section className="screen category-page" data-testid="screen-task-category" aria-label={name}>
      <Breadcrumb
        crumbs={[{ label: "Your Tasks", to: "/tasks" }, { label: "Categories", to: "/tasks/categories" }, { label: name }]}
      />
      <header className="category-page-head">
        <h1 className="category-page-title">
          <StyledCategory name={name} />
        </h1>
        {overview && !configured && <span className="muted">Using default colors</span>}
        <Button
          variant="ghost"
          onPress={() => {
            window.dispatchEvent(new Event("mwy:open-settings"));
          }}
        >
          <Palette size={16} aria-hidden="true" />
          Edit style
        </Button>
      </header>
      {status && <StatusLine status={status} />}
      <TaskList category={name} locked />
    </section>
  );
}
