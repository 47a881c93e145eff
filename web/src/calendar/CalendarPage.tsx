import { AnimatePresence, motion } from "motion/react";
import { startTransition, useCallback, useState } from "react";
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
            <motion.div
              // Each new span of days fades in over the last.
              key={`${answer.view} ${answer.firstDay} ${answer.lastDay}`}
              className="calendar-body-layer"
              data-view={answer.view}
              data-span={`${answer.firstDay} ${answer.lastDay}`}
              initial={{ opacity: 0 }}
              animate={{ opacity: 1 }}
              exit={{ opacity: 0 }}
              transition={{ duration: 0.3 }}
            >
              <ViewBody view={answer} actions={actions} />
            </motion.div>
          )}
        </AnimatePresence>
      </div>
      {sheet}
    </section>
  );
}
