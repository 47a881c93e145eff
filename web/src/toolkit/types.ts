/** One panel of the toolkit page, as `toolkit.view` gives it. */
export interface ToolkitPanelEntry {
  id: string;
  label: string;
  description: string;
  route: string;
  pinned: boolean;
  buttonText: string;
  /** The pinned list to store when the button is pressed. */
  toggledPins: string[];
}

export interface ToolkitView {
  heading: string;
  text: string;
  sectionTitle: string;
  openText: string;
  panels: ToolkitPanelEntry[];
}

/** A panel's own page: the classes page, a reserved panel, or an unknown id. */
export interface ToolkitPanelView {
  kind: "classes" | "coming-soon" | "not-found";
  heading: string;
  text: string;
  comingSoon: { title: string; text: string } | null;
}
