import { Bell, Calendar, CalendarCheck, CheckSquare, Circle, GraduationCap, Repeat, type LucideIcon } from "lucide-react";
import { IconGlyph } from "../../ui/pickers/iconGlyphs";
import type { TimeGridBlock } from "./types";

// The kinds' glyphs by the core's icon names; anything else gets the plain task glyph.
const KIND_GLYPHS: Readonly<Partial<Record<string, LucideIcon>>> = {
  calendar: Calendar,
  "calendar-lock": CalendarCheck,
  bell: Bell,
  "graduation-cap": GraduationCap,
  repeat: Repeat,
  "check-square": CheckSquare,
};

/** What a block shows: the icons and time, the title, and the details when it is tall enough. */
export function BlockFace({ block }: { block: TimeGridBlock }) {
  const KindGlyph = KIND_GLYPHS[block.kindIcon] ?? CheckSquare;
  return (
    <>
      <span className="grid-block-meta">
        <span className="grid-block-icon" style={{ background: block.done ? undefined : block.accent.iconBg }}>
          {block.categoryIcon ? <IconGlyph icon={block.categoryIcon} size={10} /> : <Circle size={8} aria-hidden="true" />}
        </span>
        {block.kind !== "task" && <KindGlyph size={11} aria-label={block.kindLabel} role="img" />}
        <span className="grid-block-time">{block.timeText}</span>
      </span>
      <span className="grid-block-title" style={{ WebkitLineClamp: block.titleLines }}>
        {block.titlePrefix}
        {block.title}
      </span>
      {block.details && (
        <span className="grid-block-details">
          {block.details.description !== null && <span className="grid-block-description">{block.details.description}</span>}
          {block.details.priority !== null && <span className="grid-block-priority">{block.details.priority}</span>}
        </span>
      )}
    </>
  );
}
