import { AnimatePresence, motion } from "motion/react";
import type { TimeCell } from "./types";

const SLIDE = { type: "spring", stiffness: 100, damping: 10 } as const;

/**
 * The time text with each character in its own cell: a new digit slides in from below as
 * the old one leaves upwards; the colon stays put. Cells are keyed from the right, so the
 * seconds keep their cells when the minutes lose a digit.
 */
export function TimeCells({ cells, still }: { cells: readonly TimeCell[]; still: boolean }) {
  return (
    <span className="time-cells" aria-hidden="true">
      {cells.map((cell, index) => (
        <span key={cells.length - index} className="time-cell" data-digit={cell.digit}>
          {/* Holds the cell's size while the moving digits are out of the flow. */}
          <span className="time-cell-size">{cell.char}</span>
          {cell.digit && !still ? (
            <AnimatePresence initial={false}>
              <motion.span
                key={cell.char}
                className="time-cell-char"
                initial={{ y: "100%" }}
                animate={{ y: "0%" }}
                exit={{ y: "-100%" }}
                transition={SLIDE}
              >
                {cell.char}
              </motion.span>
            </AnimatePresence>
          ) : (
            <span className="time-cell-char">{cell.char}</span>
          )}
        </span>
      ))}
    </span>
  );
}
