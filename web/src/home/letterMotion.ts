/** How one letter of the critical status word bobs; drawn afresh whenever the word changes. */
export interface LetterMotion {
  /** Seconds before the letter fades in. */
  delay: number;
  /** Pixels the letter rises. */
  lift: number;
  /** Degrees it turns, always backwards. */
  turn: number;
  /** Seconds each movement lasts, before it reverses. */
  duration: number;
  /** Seconds of rest between repeats. */
  pause: number;
  ease: (typeof EASES)[number];
}

const EASES = ["easeInOut", "circIn", "circOut", "backInOut"] as const;

const between = (low: number, high: number) => low + (high - low) * Math.random();

export function drawLetterMotions(word: string): LetterMotion[] {
  return Array.from(word, () => ({
    delay: between(0, 0.45),
    lift: between(2, 4),
    turn: -between(3, 17),
    duration: between(0.1, 0.4),
    pause: between(0, 1),
    ease: EASES[Math.floor(Math.random() * EASES.length)] ?? "easeInOut",
  }));
}
