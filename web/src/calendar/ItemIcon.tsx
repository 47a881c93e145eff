import { Check, ListChecks } from "lucide-react";
import { IconGlyph } from "../ui/pickers/iconGlyphs";
import type { ItemAccent } from "./types";
import "./ItemIcon.css";

/** The task's category icon, or the default one, in a circle of the accent's icon colour. */
export function ItemIcon({ accent, done, size }: { accent: ItemAccent; done: boolean; size: number }) {
  return (
    <span className="calendar-item-icon" style={{ background: accent.iconBg, width: size, height: size }}>
      {accent.icon ? <IconGlyph icon={accent.icon} size={size * 0.55} /> : <ListChecks size={size * 0.55} aria-hidden="true" />}
      {done && (
        <span className="calendar-item-check">
          <Check size={size * 0.45} strokeWidth={3} aria-label="Done" />
        </span>
      )}
    </span>
  );
}
