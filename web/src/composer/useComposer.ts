import { useEffect, useRef, useState } from "react";
import { call, onEvent, reasonOf, reportFailure } from "../bridge/client";
import type { CategoryOption, ComposerMode, ComposerPreview, ResultMessage, SubmitOutcome } from "./types";

export interface ComposerPlace {
  mode: ComposerMode;
  /** The address's `day` parameter; the core reads a missing or bad one as today. */
  calendarDay: string | null;
}

export interface Composer {
  line: string;
  setLine(line: string): void;
  /** The core's latest answer, or null before the first; it may still be for the line before. */
  preview: ComposerPreview | null;
  message: ResultMessage | null;
  /** What the popover's own field shows. */
  entry: string;
  setEntry(entry: string): void;
  options: CategoryOption[];
  highlighted: number;
  setHighlighted(index: number): void;
  moveHighlight(step: 1 | -1): void;
  applyCategory(value: string): Promise<void>;
  submit(): Promise<void>;
}

/**
 * The command bar's line and what the core understood of it. The typed text is kept at
 * once; each change asks for a preview, and only the answer for the latest line and
 * entry is used, so a slow answer to an older line never overwrites a newer one.
 */
export function useComposer(place: ComposerPlace, onOutcome: (outcome: SubmitOutcome) => void): Composer {
  const [line, setLineState] = useState("");
  // Null while the popover's field follows the line's category query.
  const [entryTyped, setEntryTyped] = useState<string | null>(null);
  // The last answer stays on show while the next is on its way, so nothing flickers.
  const [preview, setPreview] = useState<ComposerPreview | null>(null);
  const [message, setMessage] = useState<ResultMessage | null>(null);
  const [highlighted, setHighlighted] = useState(0);
  const [storeRevision, setStoreRevision] = useState(0);

  useEffect(
    () =>
      onEvent("store-changed", ({ store }) => {
        // Known categories come from the tasks.
        if (store === "tasks") setStoreRevision((n) => n + 1);
      }),
    [],
  );

  // Answers may come back out of order: one is used only when no later question was answered.
  const asked = useRef(0);
  const applied = useRef(0);
  const lastQuery = useRef<string | null>(null);
  useEffect(() => {
    const seq = ++asked.current;
    const params: [string, string?] = entryTyped === null ? [line] : [line, entryTyped];
    call("composer.preview", ...params).then((answer) => {
      if (seq < applied.current) return;
      applied.current = seq;
      const query = answer.category?.query ?? null;
      if (query !== lastQuery.current) {
        lastQuery.current = query;
        // A new query puts its own text into the popover's field; that asks again.
        if (entryTyped !== null) {
          setEntryTyped(null);
          return;
        }
      }
      setPreview(answer);
    }, reportFailure);
  }, [line, entryTyped, storeRevision]);

  const completion = line.trim() === "" ? null : (preview?.category ?? null);
  const options = completion?.options ?? [];
  const entry = entryTyped ?? completion?.entry ?? "";
  const clampedHighlight = highlighted < options.length ? highlighted : 0;

  const moveHighlight = (step: 1 | -1) => {
    if (options.length === 0) return;
    setHighlighted(Math.min(options.length - 1, Math.max(0, clampedHighlight + step)));
  };

  const applyCategory = async (value: string) => {
    try {
      const next = await call("composer.applyCategory", line, value);
      if (next !== null) setLineState(next);
    } catch (error) {
      setMessage({ tone: "error", text: reasonOf(error) });
    }
  };

  const submit = async () => {
    const submitted = line;
    try {
      const outcome = await call("composer.submit", submitted, place.mode, place.calendarDay);
      setMessage(outcome.message);
      // Only clear the line that was sent, not what was typed while the core answered.
      if (outcome.clearLine) setLineState((now) => (now === submitted ? "" : now));
      onOutcome(outcome);
    } catch (error) {
      setMessage({ tone: "error", text: reasonOf(error) });
    }
  };

  return {
    line,
    setLine: setLineState,
    preview,
    message,
    entry,
    setEntry: setEntryTyped,
    options,
    highlighted: clampedHighlight,
    setHighlighted,
    moveHighlight,
    applyCategory,
    submit,
  };
}
