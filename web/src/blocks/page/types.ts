/** The blocks page as `blocks.pageView` answers it; every text is the core's. */
export interface BlockPageView {
  minute: number;
  activeBlock: string | null;
  dial: DialView | null;
  legend: LegendEntry[];
  cards: BlockCard[];
  empty: { title: string; text: string; suggestions: string } | null;
}

export interface DialArc {
  name: string;
  position: number;
  color: string;
  startMinute: number;
  endMinute: number;
  startAngle: number;
  endAngle: number;
  fullRing: boolean;
  active: boolean;
  strokeWidth: number;
  opacity: number;
  path: string;
}

export interface DialView {
  size: number;
  center: number;
  radius: number;
  description: string;
  track: { radius: number; strokeWidth: number };
  /** In drawing order: the active arc last. */
  arcs: DialArc[];
  hourLabels: { hour: number; text: string; x: number; y: number }[];
  hand: { angle: number; x: number; y: number; strokeWidth: number };
  knob: { x: number; y: number; radius: number; strokeWidth: number; fill: string; stroke: string };
  centerText: { eyebrow: string; color: string | null; title: string; detail: string };
}

export interface LegendEntry {
  name: string;
  color: string;
  icon: string | null;
  countText: string | null;
  active: boolean;
}

export interface BlockCard {
  name: string;
  hasRecord: boolean;
  color: string | null;
  icon: string | null;
  badge: boolean;
  tint: "early-morning" | "afternoon" | null;
  taskCount: number;
  countText: string;
  description: string | null;
  startText: string;
  endText: string;
  rangeText: string;
}

/** The editor's fields as typed; the core reads and stores them. */
export interface BlockEditorForm {
  mode: "create" | "edit";
  editedName: string | null;
  name: string;
  start: string;
  end: string;
  color: string;
  icon: string;
}

/** The editor as it opens: its form and its texts. */
export interface BlockEditorView extends BlockEditorForm {
  title: string;
  nameEditable: boolean;
  saveText: string;
  showDelete: boolean;
}
