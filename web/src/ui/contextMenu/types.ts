import type { LucideIcon } from "lucide-react";

export interface ContextMenuItem {
  /** Unique within its menu. */
  id: string;
  label: string;
  icon?: LucideIcon;
  onSelect: () => void;
  /** Shown in the warning colour: the action removes something. */
  destructive?: boolean;
}

export interface OpenMenu {
  /** In page pixels: the pointer position with the document's zoom taken out. */
  anchor: { x: number; y: number };
  items: readonly ContextMenuItem[];
  /** Counts openings, so each one lays the menu out anew. */
  seq: number;
}
