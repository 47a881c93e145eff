import type { CSSProperties } from "react";

/**
 * The page title, one span per letter. A letter keeps its element while it stays the same at
 * its place, so a new title animates in only the letters that changed.
 */
export function LetterTitle({ text, id }: { text: string; id: string }) {
  return (
    <h1 id={id} className="calendar-title" aria-label={text}>
      {Array.from(text, (letter, index) => (
        <span key={`${index}:${letter}`} className="calendar-title-letter" aria-hidden="true" style={{ "--i": index } as CSSProperties}>
          {letter}
        </span>
      ))}
    </h1>
  );
}
