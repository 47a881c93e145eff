import type {
  CategoryDeleteAnswer,
  CategoryDeletePromptAnswer,
  CategoryFields,
  CategoryPageView,
  CategorySaveAnswer,
  PageMessage,
} from "./types";

/** What the page holds while it is shown; it starts over at every opening. */
export interface PageState {
  selected: string | null;
  /** Null until the core has said what a new category's fields are. */
  fields: CategoryFields | null;
  message: PageMessage | null;
  armed: boolean;
  /** The fields last loaded for the selection, so a re-read that brings the same ones keeps the typing. */
  loaded: CategoryFields | null;
  blank: CategoryFields | null;
}

export const INITIAL_PAGE: PageState = {
  selected: null,
  fields: null,
  message: null,
  armed: false,
  loaded: null,
  blank: null,
};

export type PageAction =
  | { type: "viewed"; view: CategoryPageView }
  | { type: "choose"; name: string | null }
  | { type: "new-category" }
  | { type: "edit"; field: keyof CategoryFields; value: string }
  | { type: "saved"; answer: CategorySaveAnswer }
  | { type: "prompted"; answer: CategoryDeletePromptAnswer }
  | { type: "deleted"; answer: CategoryDeleteAnswer }
  | { type: "failed"; text: string };

function sameFields(a: CategoryFields | null, b: CategoryFields | null): boolean {
  return a === b || (a !== null && b !== null && a.name === b.name && a.color === b.color && a.icon === b.icon);
}

function reset(state: PageState): PageState {
  return { ...state, selected: null, fields: state.blank, message: null, armed: false, loaded: null };
}

/**
 * The page's rules that are about the page itself: when fields load, what clears the message,
 * and how long the delete stays armed (until a name is chosen, "New category", or the delete).
 */
export function pageReducer(state: PageState, action: PageAction): PageState {
  switch (action.type) {
    case "viewed": {
      const { view } = action;
      const started = state.fields === null ? { ...state, fields: view.blank, blank: view.blank } : state;
      // The selection is gone from the choices (its last task lost the name).
      if (view.selected === null) return started.selected === null ? started : { ...started, selected: null };
      if (view.fields === null || sameFields(view.fields, started.loaded)) return started;
      return { ...started, fields: view.fields, loaded: view.fields };
    }
    case "choose":
      return { ...state, selected: action.name, message: null, armed: false, loaded: null };
    case "new-category":
      return reset(state);
    case "edit":
      if (state.fields === null) return state;
      return { ...state, fields: { ...state.fields, [action.field]: action.value }, message: null };
    case "saved": {
      const { answer } = action;
      const message = { message: answer.message, tone: answer.tone };
      if (!answer.saved || answer.fields === null) return { ...state, message };
      return { ...state, selected: answer.name, fields: answer.fields, loaded: answer.fields, message };
    }
    case "prompted":
      return { ...state, armed: action.answer.armed, message: { message: action.answer.message, tone: action.answer.tone } };
    case "deleted": {
      const message = { message: action.answer.message, tone: action.answer.tone };
      return action.answer.deleted ? { ...reset(state), message } : { ...state, message };
    }
    case "failed":
      return { ...state, message: { message: action.text, tone: "alert" } };
  }
}

/** The name "Delete category" acts on: the selection, else the name field. */
export function deleteTarget(state: PageState): string {
  return state.selected ?? state.fields?.name ?? "";
}
