import { Repeat, X } from "lucide-react";
import type { CSSProperties } from "react";
import { Focusable } from "react-aria-components";
import { IconGlyph } from "../../ui/pickers/iconGlyphs";
import { Tooltip } from "../../ui/Tooltip";
import type { CategoryStyle, RowChips as Chips } from "./types";

// The rail's and the list's tool tips wait a quarter second.
export const TIP_DELAY_MS = 250;

export function categoryColors(style: CategoryStyle): CSSProperties {
  return { background: style.bg, color: style.text, borderColor: style.border };
}

export function CategoryChip({ name, style }: { name: string; style: CategoryStyle | undefined }) {
  return (
    <span className="chip category-chip" style={style ? categoryColors(style) : undefined}>
      <IconGlyph icon={style?.icon} size={12} />
      {name}
    </span>
  );
}

interface RowChipsProps {
  chips: Chips;
  onRemoveTag: (tag: string) => void;
}

/** The chips under a row's title; presses on them never reach the row. */
export function RowChips({ chips, onRemoveTag }: RowChipsProps) {
  const { block, category, categoryStyle, dueText, priority, priorityLabel, repeatText, tags } = chips;
  return (
    <div
      className="row-chips"
      onClick={(event) => {
        event.stopPropagation();
      }}
      onKeyDown={(event) => {
        event.stopPropagation();
      }}
    >
      {block && <span className="chip block-chip">{block}</span>}
      {category && <CategoryChip name={category} style={categoryStyle} />}
      {dueText && <span className="chip due-chip">{dueText}</span>}
      {priority && priorityLabel && <span className={`chip priority-chip priority-${priority}`}>{priorityLabel}</span>}
      {repeatText && (
        <Tooltip label={repeatText} delay={TIP_DELAY_MS}>
          <Focusable>
            <span className="chip repeat-chip" tabIndex={0} role="img" aria-label="Repeating task">
              <Repeat size={12} aria-hidden="true" />
            </span>
          </Focusable>
        </Tooltip>
      )}
      {tags.map((tag) => (
        <span key={tag} className="chip tag-chip">
          #{tag}
          <button
            type="button"
            className="tag-remove"
            aria-label={`Remove tag ${tag}`}
            onClick={() => {
              onRemoveTag(tag);
            }}
          >
            <X size={10} aria-hidden="true" />
          </button>
        </span>
      ))}
    </div>
  );
}
