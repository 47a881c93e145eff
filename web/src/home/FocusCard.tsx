import { AnimatePresence } from "motion/react";
import { useRef } from "react";
import type { FocusMode } from "../blocks/dayTransitionState";
import { FocusedTask } from "./FocusedTask";
import { FocusTimerPanel, FocusTimerSwitch } from "./FocusTimerPanel";
import type { FocusCardView, FocusTimerView } from "./types";
import { useFocusCardDrop } from "./useFocusCardDrop";
import "./FocusCard.css";

interface FocusCardProps {
  card: FocusCardView;
  timer: FocusTimerView;
  mode: FocusMode;
  still: boolean;
}

/** The block's tasks narrowed to one, with the focus timer on demand; a dragged task can land here. */
export function FocusCard({ card, timer, mode, still }: FocusCardProps) {
  const box = useRef<HTMLElement>(null);
  const dropOver = useFocusCardDrop(box, mode);
  const panelOpen = timer.panel !== null;
  return (
    <section
      ref={box}
      className="focus-card"
      data-testid="focus-card"
      data-drop-over={dropOver}
      aria-labelledby="focus-card-title"
    >
      <header className="focus-card-header">
        <div>
          <h2 id="focus-card-title" className="focus-card-title">
            {card.title}
          </h2>
          <p className="focus-card-count">{card.countLine}</p>
        </div>
        <FocusTimerSwitch pill={timer.switch} />
      </header>
      <div className="focus-card-body">
        <div className="focus-card-content" data-dimmed={panelOpen}>
          {card.focusedTask ? (
            <FocusedTask task={card.focusedTask} />
          ) : (
            card.empty && (
              <div className="focus-empty" data-testid="focus-empty">
                <p className="focus-empty-headline">{card.empty.headline}</p>
                <p className="focus-empty-hint">{card.empty.hint}</p>
              </div>
            )
          )}
        </div>
        <AnimatePresence>{timer.panel && <FocusTimerPanel panel={timer.panel} still={still} />}</AnimatePresence>
      </div>
    </section>
  );
}
