/** The texts of the page's Name, Color and Icon fields, as typed. */
export interface CategoryFields {
  name: string;
  color: string;
  icon: string;
}

/** How a line of the page is announced: politely, or as an alert. */
export type MessageTone = "status" | "alert";

export interface PageMessage {
  message: string;
  tone: MessageTone;
}

/** The list and the selection as `categories.pageView` answers them. */
export interface CategoryPageView {
  choices: string[];
  /** The asked name when it is exactly one of the choices, else null. */
  selected: string | null;
  /** The fields the selected name loads; null without a selection. */
  fields: CategoryFields | null;
  /** The fields of a new category. */
  blank: CategoryFields;
}

/** The preview card of the fields as typed; every text and colour is the core's. */
export interface CategoryPreview {
  name: string;
  color: string;
  onColor: string;
  circleColor: string;
  icon: string | null;
  letter: string | null;
  description: string;
}

export interface CategorySaveAnswer extends PageMessage {
  saved: boolean;
  name: string | null;
  fields: CategoryFields | null;
}

export interface CategoryDeletePromptAnswer extends PageMessage {
  armed: boolean;
}

export interface CategoryDeleteAnswer extends PageMessage {
  deleted: boolean;
}
