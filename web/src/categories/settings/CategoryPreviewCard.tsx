import { IconGlyph } from "../../ui/pickers/iconGlyphs";
import type { CategoryPreview } from "./types";

/** How tasks of the category will look: a card in its colour, its icon or letter in a darker circle. */
export function CategoryPreviewCard({ preview }: { preview: CategoryPreview }) {
  return (
    <div
      className="category-preview"
      role="group"
      aria-label={preview.description}
      data-testid="category-preview"
      style={{ background: preview.color, color: preview.onColor }}
    >
      <span className="category-preview-circle" style={{ background: preview.circleColor }}>
        {preview.icon !== null ? <IconGlyph icon={preview.icon} size={18} /> : preview.letter}
      </span>
      <span className="category-preview-texts">
        <span className="category-preview-title">Example task</span>
        <span className="category-preview-name">{preview.name}</span>
      </span>
    </div>
  );
}
