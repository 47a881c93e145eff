import { motion } from "motion/react";
import { useState } from "react";
import { drawLetterMotions } from "./letterMotion";

const FADE_S = 0.22;

/**
 * A word whose letters fade in one by one and then bob without end. Keyed by the
 * word where it is used, so a new word draws new random motions.
 */
export function BobbingWord({ word, still }: { word: string; still: boolean }) {
  const [motions] = useState(() => drawLetterMotions(word));
  const letters = Array.from(word);
  if (still) return <span className="bobbing-word">{word}</span>;
  return (
    <span className="bobbing-word">
      {letters.map((letter, index) => {
        const m = motions[index];
        if (!m) return null;
        return (
          <motion.span
            // Letters never move within the word; the index is their identity.
            key={index}
            className="bobbing-letter"
            initial={{ opacity: 0, y: 0, rotate: 0 }}
            animate={{ opacity: 1, y: -m.lift, rotate: m.turn }}
            transition={{
              opacity: { duration: FADE_S, delay: m.delay },
              default: {
                duration: m.duration,
                ease: m.ease,
                delay: m.delay + FADE_S,
                repeat: Infinity,
                repeatType: "reverse",
                repeatDelay: m.pause,
              },
            }}
          >
            {letter === " " ? "\u00a0" : letter}
          </motion.span>
        );
      })}
    </span>
  );
}
