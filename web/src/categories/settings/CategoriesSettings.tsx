import { useEffect, useReducer } from "react";
import { Input, Label, TextField } from "react-aria-components";
import { call, reasonOf } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../../ui/Button";
import { ColorPicker } from "../../ui/pickers/ColorPicker";
import { IconPicker } from "../../ui/pickers/IconPicker";
import { CategoryChoice } from "./CategoryChoice";
import { CategoryPreviewCard } from "./CategoryPreviewCard";
import { deleteTarget, INITIAL_PAGE, pageReducer } from "./pageState";
import type { CategoryFields } from "./types";
import "./CategoriesSettings.css";

const NO_FIELDS: CategoryFields = { name: "", color: "", icon: "" };

/** The settings page "categories": a colour and an icon for each category, and deleting one from every task. */
export function CategoriesSettings() {
  const [state, dispatch] = useReducer(pageReducer, INITIAL_PAGE);
  const view = useCoreQuery("categories.pageView", [state.selected], ["settings", "tasks"]);
  const fields = state.fields ?? NO_FIELDS;
  const preview = useCoreQuery("categories.pagePreview", [fields.name, fields.color, fields.icon], []).data;

  useEffect(() => {
    // Only an answer for the present selection says whether it still holds.
    if (view.data && !view.loading) dispatch({ type: "viewed", view: view.data });
  }, [view.data, view.loading]);

  const failed = (error: unknown) => {
    dispatch({ type: "failed", text: reasonOf(error) });
  };
  const edit = (field: keyof CategoryFields) => (value: string) => {
    dispatch({ type: "edit", field, value });
  };
  const save = () => {
    call("categories.pageSave", fields.name, fields.color, fields.icon).then((answer) => {
      dispatch({ type: "saved", answer });
    }, failed);
  };
  const remove = () => {
    const name = deleteTarget(state);
    if (state.armed) {
      call("categories.pageDelete", name).then((answer) => {
        dispatch({ type: "deleted", answer });
      }, failed);
    } else {
      call("categories.pageDeletePrompt", name).then((answer) => {
        dispatch({ type: "prompted", answer });
      }, failed);
    }
  };

  return (
    <section className="categories-settings" aria-labelledby="categories-heading" data-testid="categories-settings">
      <h3 id="categories-heading">Categories</h3>
      <p className="muted">Give each category a color and an icon. Tasks in that category show as a full-color card.</p>

      <div className="category-choice-row">
        <CategoryChoice
          choices={view.data?.choices ?? []}
          selected={state.selected}
          onChoose={(name) => {
            dispatch({ type: "choose", name });
          }}
        />
        <Button
          onPress={() => {
            dispatch({ type: "new-category" });
          }}
        >
          New category
        </Button>
      </div>

      <div className="category-fields">
        <TextField className="category-field" value={fields.name} onChange={edit("name")}>
          <Label className="category-field-label">Name</Label>
          <Input className="picker-input" placeholder="Work, School, Fitness…" spellCheck={false} autoComplete="off" />
        </TextField>
        <div className="category-field">
          <span className="category-field-label">Color</span>
          <ColorPicker label="Category color" value={fields.color} onChange={edit("color")} />
        </div>
        <div className="category-field">
          <span className="category-field-label">Icon</span>
          <IconPicker
            value={fields.icon}
            onChange={edit("icon")}
            onClear={() => {
              dispatch({ type: "edit", field: "icon", value: "" });
            }}
          />
        </div>
      </div>

      <div className="category-field">
        <span className="category-field-label">Preview</span>
        {preview && <CategoryPreviewCard preview={preview} />}
      </div>

      <p
        className={`category-message ${state.message?.tone ?? ""}`}
        role={state.message?.tone ?? "status"}
        data-testid="category-message"
      >
        {state.message?.message ?? ""}
      </p>
      <div className="category-actions">
        <Button variant="primary" onPress={save}>
          Save category
        </Button>
        <Button variant="danger" onPress={remove}>
          {state.armed ? "Confirm delete" : "Delete category"}
        </Button>
      </div>
    </section>
  );
}
