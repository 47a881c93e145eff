import { Plus } from "lucide-react";
import { useState } from "react";
import { Form, Input, TextField } from "react-aria-components";
import { Link, useNavigate } from "react-router";
import { call, reasonOf } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../../ui/Button";
import { Breadcrumb } from "./Breadcrumb";
import { StatusLine } from "../../ui/StatusLine";
import { StyledCategory } from "./StyledCategory";
import type { Status } from "./types";
import "./categories.css";

const failed = (error: unknown): Status => ({ text: reasonOf(error), tone: "error" });

/** "/tasks/categories": every category, a field to add one, and a delete that asks first. */
export function CategoryOverviewScreen() {
  const navigate = useNavigate();
  const overview = useCoreQuery("taskList.categoryOverview", [], ["settings", "tasks"]).data;
  const [typed, setTyped] = useState("");
  const [status, setStatus] = useState<Status | null>(null);
  // The name whose Delete was pressed once and now reads "Confirm delete".
  const [pending, setPending] = useState<string | null>(null);

  const add = () => {
    call("taskList.addCategory", typed).then(({ status: added, path }) => {
      setStatus(added);
      if (!path) return;
      setTyped("");
      // The category's page shows the hint on arrival.
      void navigate(path, { state: { status: added } });
    }, (error: unknown) => {
      setStatus(failed(error));
    });
  };

  const remove = (name: string) => {
    const confirmed = pending === name;
    setPending(confirmed ? null : name);
    const asked = confirmed ? call("taskList.deleteCategory", name) : call("taskList.deleteCategoryPrompt", name);
    asked.then(setStatus, (error: unknown) => {
      setPending(null);
      setStatus(failed(error));
    });
  };

  return (
    <section className="screen categories-screen" data-testid="screen-task-categories" aria-labelledby="categories-title">
      <Breadcrumb crumbs={[{ label: "Your Tasks", to: "/tasks" }, { label: "Categories" }]} />
      <header className="categories-heading">
        <h1 id="categories-title">Categories</h1>
        {overview && <span className="muted">{overview.countText}</span>}
      </header>
      <Form
        className="card new-category"
        onSubmit={(event) => {
          event.preventDefault();
          add();
        }}
      >
        <TextField
          className="new-category-field"
          aria-label="New category"
          value={typed}
          onChange={(value) => {
            setTyped(value);
            setStatus(null);
            setPending(null);
          }}
        >
          <span className="eyebrow">New category</span>
          <div className="new-category-row">
            <Input placeholder="Work, School, Fitness…" />
            <Button type="submit" variant="primary">
              <Plus size={16} aria-hidden="true" />
              Add
            </Button>
          </div>
        </TextField>
        <StatusLine status={status} />
      </Form>
      {overview && overview.rows.length === 0 && (
        <div className="card categories-empty">
          <h2>{overview.emptyTitle}</h2>
          <p className="muted">{overview.emptyHint}</p>
        </div>
      )}
      {overview && overview.rows.length > 0 && (
        <ul className="category-rows">
          {overview.rows.map((row) => (
            <li key={row.name} className="card category-row" data-category={row.name}>
              <Link className="category-name" to={`/tasks/categories/${row.slug}`}>
                <StyledCategory name={row.name} />
              </Link>
              <span className="category-count muted">{row.countText}</span>
              <Link className="button ghost" to={`/tasks/categories/${row.slug}`}>
                View tasks
              </Link>
              <Button
                variant="danger"
                onPress={() => {
                  remove(row.name);
                }}
              >
                {pending === row.name ? "Confirm delete" : "Delete"}
              </Button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
