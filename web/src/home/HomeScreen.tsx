import { FocusModeSwitch } from "../blocks/FocusModeSwitch";
import { useDayTransition } from "../blocks/useDayTransition";
import { useReducedMotion } from "../blocks/useReducedMotion";
import { CriticalReminder } from "./CriticalReminder";
import { DateBadge } from "./DateBadge";
import { FocusCard } from "./FocusCard";
import { useHomeView } from "./useHomeView";
import "./HomeScreen.css";

/** Which block it is, what to work on in it, and whether anything critical waits. */
export function HomeScreen() {
  const { focusMode } = useDayTransition();
  const view = useHomeView(focusMode);
  const still = useReducedMotion();
  return (
    <section className="home" data-testid="screen-home" data-still={still} aria-labelledby="home-heading">
      {view && (
        <>
          <div className="home-main">
            <header className="home-heading">
              <h1 id="home-heading" className="home-block">
                {view.heading}
              </h1>
              {view.timeRange !== null && <p className="home-range">{view.timeRange}</p>}
            </header>
            <FocusModeSwitch choices={view.focusModeSwitch} />
            {view.criticalReminder && <CriticalReminder reminder={view.criticalReminder} still={still} />}
            <FocusCard card={view.focusCard} timer={view.focusTimer} mode={focusMode} still={still} />
          </div>
          <DateBadge date={view.date} />
        </>
      )}
    </section>
  );
}
