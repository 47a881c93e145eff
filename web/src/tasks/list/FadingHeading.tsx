import { motion } from "motion/react";
import { useState } from "react";

const STEP_S = 0.1;
const FADE_S = 0.3;
// Each letter starts this many degrees or fewer off level, either way.
const MAX_TILT_DEG = 8;

/** A heading whose letters fade in one after another, each settling from a small random tilt. */
export function FadingHeading({ text, id }: { text: string; id?: string }) {
  const [tilts] = useState(() => Array.from(text, () => (Math.random() * 2 - 1) * MAX_TILT_DEG));
  return (
    <h1 id={id} className="fading-heading" aria-label={text}>
      {Array.from(text, (letter, index) => (
        <motion.span
          // Letters never move within the text; the index is their identity.
          key={index}
          aria-hidden="true"
          className="fading-letter"
          initial={{ opacity: 0, rotate: tilts[index] ?? 0 }}
          animate={{ opacity: 1, rotate: 0 }}
          transition={{ duration: FADE_S, delay: index * STEP_S }}
        >
          {letter === " " ? "\u00a0" : letter}
        </motion.span>
      ))}
    </h1>
  );
}
