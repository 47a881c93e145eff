import { describe, expect, it } from "vitest";
import { deleteTarget, INITIAL_PAGE, pageReducer, type PageAction, type PageState } from "./pageState";
import type { CategoryFields, CategoryPageView } from "./types";

const BLANK: CategoryFields = { name: "", color: "#6366f1", icon: "" };
const GYM: CategoryFields = { name: "Gym", color: "#22c55e", icon: "barbell" };

function view(selected: string | null, fields: CategoryFields | null = null): CategoryPageView {
  return { choices: ["Gym", "Work"], selected, fields, blank: BLANK };
}

const run = (actions: PageAction[], from: PageState = INITIAL_PAGE) => actions.reduce(pageReducer, from);

const PROMPT: PageAction = {
  type: "prompted",
  answer: { armed: true, message: "Delete “Gym” from all 3 tasks?", tone: "alert" },
};

describe("the categories page's state", () => {
  it("starts with the core's blank fields and loads a chosen name's fields once, keeping the typing", () => {
    const opened = run([{ type: "viewed", view: view(null) }]);
    expect(opened.fields).toEqual(BLANK);

    const chosen = run([{ type: "choose", name: "Gym" }, { type: "viewed", view: view("Gym", GYM) }], opened);
    expect(chosen.fields).toEqual(GYM);

    // A re-read that brings the same record keeps what was typed; a changed record reloads.
    const typed = run([{ type: "edit", field: "color", value: "#12" }], chosen);
    expect(run([{ type: "viewed", view: view("Gym", GYM) }], typed).fields?.color).toBe("#12");
    const restyled = { ...GYM, color: "#000000" };
    expect(run([{ type: "viewed", view: view("Gym", restyled) }], typed).fields).toEqual(restyled);

    // Choosing the same name again loads it afresh.
    const again = run([{ type: "choose", name: "Gym" }, { type: "viewed", view: view("Gym", GYM) }], typed);
    expect(again.fields).toEqual(GYM);
  });

  it("drops a selection that is no longer a choice, keeping the fields", () => {
    const chosen = run([
      { type: "viewed", view: view(null) },
      { type: "choose", name: "Gym" },
      { type: "viewed", view: view("Gym", GYM) },
      { type: "viewed", view: view(null) },
    ]);
    expect(chosen.selected).toBeNull();
    expect(chosen.fields).toEqual(GYM);
  });

  it("keeps the delete armed through edits and saves, and disarms on a choice, New category or the delete", () => {
    const armed = run([
      { type: "viewed", view: view(null) },
      { type: "choose", name: "Gym" },
      { type: "viewed", view: view("Gym", GYM) },
      PROMPT,
    ]);
    expect(armed.armed).toBe(true);
    expect(armed.message).toEqual({ message: "Delete “Gym” from all 3 tasks?", tone: "alert" });

    const edited = run(
      [
        { type: "edit", field: "name", value: "Gym 2" },
        { type: "saved", answer: { saved: false, name: null, fields: null, message: "Enter a category name.", tone: "alert" } },
      ],
      armed,
    );
    expect(edited.armed).toBe(true);
    expect(edited.message?.message).toBe("Enter a category name.");

    expect(run([{ type: "choose", name: "Work" }], armed).armed).toBe(false);
    expect(run([{ type: "new-category" }], armed)).toMatchObject({ armed: false, selected: null, fields: BLANK });
    const deleted = run([{ type: "deleted", answer: { deleted: true, message: "Deleted “Gym”.", tone: "status" } }], armed);
    expect(deleted).toMatchObject({ armed: false, selected: null, fields: BLANK, message: { tone: "status" } });
    const refused = run(
      [{ type: "deleted", answer: { deleted: false, message: "Select a category to delete.", tone: "alert" } }],
      armed,
    );
    expect(refused.armed).toBe(true);
  });

  it("clears the message on any edit, and deletes the selection before the typed name", () => {
    const state = run([{ type: "viewed", view: view(null) }, PROMPT, { type: "edit", field: "name", value: " Run " }]);
    expect(state.message).toBeNull();
    expect(deleteTarget(state)).toBe(" Run ");
    expect(deleteTarget({ ...state, selected: "Gym" })).toBe("Gym");
  });

  it("selects what was saved, as the core spelled it", () => {
    const saved = run([
      { type: "viewed", view: view(null) },
      { type: "edit", field: "name", value: "  deep   work " },
      {
        type: "saved",
        answer: {
          saved: true,
          name: "deep work",
          fields: { name: "deep work", color: "#f97316", icon: "" },
          message: "Category saved.",
          tone: "status",
        },
      },
    ]);
    expect(saved).toMatchObject({ selected: "deep work", fields: { name: "deep work", color: "#f97316" } });
    // The list's answer for the saved name brings the same fields and changes nothing.
    expect(run([{ type: "viewed", view: view("deep work", saved.fields) }], saved)).toEqual(saved);
  });
});
