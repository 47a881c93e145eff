import { Button } from "../../ui/Button";
import { IconGlyph } from "../../ui/pickers/iconGlyphs";
import type { BlockCard } from "./types";

// Without a colour of its own the badge is a soft grey.
const PLAIN_BADGE = "rgba(113, 113, 122, 0.16)";

/** A block name's card: its timing, how many tasks carry it and the first open ones. */
export function BlockCardView({ card, onEdit }: { card: BlockCard; onEdit: () => void }) {
  return (
    <article className="block-card card" data-tint={card.tint ?? undefined} aria-label={card.name}>
      <header className="block-card-head">
        {card.badge && (
          <span className="block-badge" style={{ background: card.color ?? PLAIN_BADGE }}>
            <IconGlyph icon={card.icon} size={14} />
          </span>
        )}
        <h2 className="block-card-name">{card.name}</h2>
        <span className="block-count">{card.countText}</span>
      </header>
      {card.description !== null && <p className="block-card-description">{card.description}</p>}
      <footer className="block-card-foot">
        <span className="block-range">{card.rangeText}</span>
        <Button variant="ghost" onPress={onEdit}>
          Edit timing
        </Button>
      </footer>
    </article>
  );
}
