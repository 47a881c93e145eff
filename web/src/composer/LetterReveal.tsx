import { useState } from "react";

/** Longer texts are drawn at once: a span per letter would cost more than a frame. */
const MAX_ANIMATED = 240;

function sharedPrefix(a: string, b: string): number {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  return i;
}

/**
 * A line that writes itself: letters the previous text already had stay put, the new
 * ones fade in one after another, so typing one key only animates what it changed.
 */
export function LetterReveal({ text, className }: { text: string; className: string }) {
  // How much of the text was already shown, updated as the text changes (during render,
  // so the new letters' first frame already knows which of them are new).
  const [shown, setShown] = useState({ text, kept: text.length });
  if (shown.text !== text) setShown({ text, kept: sharedPrefix(shown.text, text) });
  const kept = shown.text === text ? shown.kept : sharedPrefix(shown.text, text);
  const letters = Array.from(text);
  if (letters.length > MAX_ANIMATED) return <p className={className}>{text}</p>;
  let offset = 0;
  return (
    <p className={className}>
      {letters.map((letter, index) => {
        const start = offset;
        offset += letter.length;
        const fresh = start >= kept;
        return (
          <span
            // Keyed by letter as well, so a changed letter is a new element and plays anew.
            key={`${String(index)}${letter}`}
            className={fresh ? "letter-reveal" : undefined}
            style={fresh ? { animationDelay: `${String(Math.min(index - kept, 30) * 12)}ms` } : undefined}
          >
            {letter}
          </span>
        );
      })}
    </p>
  );
}
