import { AnimatePresence, PresenceContext, usePresence } from "motion/react";
import { type ReactNode, startTransition, useCallback, useContext, useEffect, useState } from "react";
import { useSearchParams } from "react-router";
import { call, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { CalendarActions } from "./actions";
import { DayList } from "./dayList/DayList";
import type { CalendarMove } from "./methods";
import { MonthGrid } from "./month/MonthGrid";
import { TimeGrid } from "./timeGrid/TimeGrid";
import { CalendarToolbar } from "./toolbar/CalendarToolbar";
import { LetterTitle } from "./toolbar/LetterTitle";
import type { CalendarView, CalendarViewName } from "./types";
import { useCalendarActions } from "./useCalendarActions";
import "./CalendarPage.css";

const DEFAULT_DAY_COUNT = 7;
/** The cross-fade's length, as in CalendarPage.css. */
const FADE_MS = 300;

function ViewBody({ view, actions }: { view: CalendarView; actions: CalendarActions }) {
  switch (view.view) {
    case "month":
      return <MonthGrid view={view} actions={actions} />;
    case "day":
      return <DayList view={view} actions={actions} />;
    default:
      return <TimeGrid view={view} actions={actions} />;
  }
}

/**
 * One span of days. It fades in over the last one, which stays while it fades out. The fade is
 * a CSS animation: a scripted one over the whole body kept megabytes in the web view at every
 * change of view, never given back.
 */
function BodyLayer({ view, children }: { view: CalendarView; children: ReactNode }) {
  const [present, safeToRemove] = usePresence();
  const fadeIn = useContext(PresenceContext)?.initial !== false;
  useEffect(() => {
    if (present) return;
    const timer = setTimeout(safeToRemove, FADE_MS);
    return () => {
      clearTimeout(timer);
    };
  }, [present, safeToRemove]);
  return (
    <div
      className="calendar-body-layer"
      data-view={view.view}
      data-span={`${view.firstDay} ${view.lastDay}`}
      data-fade={present ? (fadeIn ? "in" : undefined) : "out"}
    >
      {children}
    </div>
  );
}

/**
 * The calendar page. The view and the custom count live as long as the page; the current
 * day lives in the address as `?day=`, which the core reads (an invalid one is today).
 */
export function CalendarPage() {
  const [view, setView] = useState<CalendarViewName>("week");
  const [dayCount, setDayCount] = useState(DEFAULT_DAY_COUNT);
  const [params, setParams] = useSearchParams();
  const addressDay = params.get("day");
  const answer = useCoreQuery("calendar.view", [view, addressDay, dayCount], ["tasks", "settings"]).data;
  const currentDay = answer?.day ?? null;

  const setDay = useCallback(
    (day: string) => {
      // The current day as the core read it: a day left unchanged leaves the address alone.
      if (day === currentDay) return;
      setParams(
        (previous) => {
          const next = new URLSearchParams(previous);
          next.set("day", day);
          return next;
        },
        { replace: true },
      );
    },
    [currentDay, setParams],
  );
  const pickDay = useCallback(
    (day: string) => {
      // The router moves the address in a transition; the view moves in the same one, so the
      // day view is never asked for the old day on the way.
      startTransition(() => {
        setDay(day);
        setView("day");
      });
    },
    [setDay],
  );
  const move = (direction: CalendarMove) => {
    call("calendar.navigate", view, currentDay ?? addressDay, direction, dayCount).then(setDay, reportFailure);
  };
  const { actions, sheet } = useCalendarActions(answer, pickDay);

  return (
    <section className="screen calendar-screen" data-testid="screen-calendar" aria-labelledby="calendar-title">
      <header className="calendar-header">
        <LetterTitle id="calendar-title" text={answer?.title ?? ""} />
        <CalendarToolbar
          view={view}
          day={currentDay ?? ""}
          customDayCount={dayCount}
          onView={setView}
          onDayCount={setDayCount}
          onDay={setDay}
          onMove={move}
        />
      </header>
      <div className="calendar-body">
        <AnimatePresence initial={false}>
          {answer && (
            <BodyLayer key={`${answer.view} ${answer.firstDay} ${answer.lastDay}`} view={answer}>
              <ViewBody view={answer} actions={actions} />
            </BodyLayer>
          )}
        </AnimatePresence>
      </div>
      {sheet}
    </section>
  );
}
