import type { TransitionLabels } from "./dayTransitionState";
import { DayTransitionView } from "./DayTransitionView";
import "./DayTransitionOverlay.css";

/** The layer over the whole window while a transition shows; it never takes a pointer. */
export function DayTransitionOverlay({ labels }: { labels: TransitionLabels }) {
  return (
    <div className="day-transition" aria-hidden="true" data-testid="day-transition">
      {/* New labels start the animation again from its beginning. */}
      <DayTransitionView key={`${labels.from}\n${labels.to}`} from={labels.from} to={labels.to} />
    </div>
  );
}
