import type {
  CategoryDeleteAnswer,
  CategoryDeletePromptAnswer,
  CategoryPageView,
  CategoryPreview,
  CategorySaveAnswer,
} from "./types";

/** The categories settings page's methods; merged into the bridge's `Methods`. */
export interface CategoriesSettingsMethods {
  "categories.pageView": { params: [selected: string | null]; result: CategoryPageView };
  "categories.pagePreview": { params: [name: string, color: string, icon: string]; result: CategoryPreview };
  "categories.pageSave": { params: [name: string, color: string, icon: string]; result: CategorySaveAnswer };
  "categories.pageDeletePrompt": { params: [name: string]; result: CategoryDeletePromptAnswer };
  "categories.pageDelete": { params: [name: string]; result: CategoryDeleteAnswer };
}
