import { ChevronDown, Pause, Play, RotateCcw, SkipForward, Timer } from "lucide-react";
import { AnimatePresence, motion } from "motion/react";
import { useEffect, useRef, useState, type RefObject } from "react";
import { Button as AriaButton } from "react-aria-components";
import { useLocation } from "react-router";
import { useReducedMotion } from "../blocks/useReducedMotion";
import { call, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { Button, IconButton } from "../ui/Button";
import { runTimer } from "./timerActions";
import type { PomodoroWidgetView } from "./types";
import { useClearOfCommandBar } from "./useClearOfCommandBar";
import "./phaseColors.css";
import "./FloatingTimer.css";

/** The home screen's timer panel belongs to the home screen: leaving it closes the panel. */
function useHomePanelClosesElsewhere(pathname: string): void {
  useEffect(() => {
    if (pathname !== "/") call("pomodoro.setPanelOpen", false).catch(reportFailure);
  }, [pathname]);
}

/** A switch between pill and card, and whether it should take the focus along. */
interface Switch {
  to: (expanded: boolean) => () => void;
  focusNextRef: RefObject<boolean>;
}

// Focus follows a switch the person made, never a widget that merely appears.
function useFocusOnArrival(focusNextRef: RefObject<boolean>) {
  const ref = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    if (!focusNextRef.current) return;
    focusNextRef.current = false;
    ref.current?.focus();
  }, [focusNextRef]);
  return ref;
}

function Pill({ view, change }: { view: PomodoroWidgetView; change: Switch }) {
  const ref = useFocusOnArrival(change.focusNextRef);
  return (
    <AriaButton ref={ref} className="floating-pill" onPress={change.to(true)}>
      <span className="floating-dot" aria-hidden="true" />
      <Timer size={14} aria-hidden="true" />
      <span className="floating-pill-time">{view.time}</span>
      <span className="floating-pill-label">{view.shortLabelCaps}</span>
    </AriaButton>
  );
}

function Card({ view, change }: { view: PomodoroWidgetView; change: Switch }) {
  const ref = useFocusOnArrival(change.focusNextRef);
  return (
    <div className="floating-card">
      <header className="floating-card-header">
        <span className="floating-dot" aria-hidden="true" />
        <span className="floating-card-label">{view.shortLabel}</span>
        {/* The kit's icon button, but holding a ref so the focus can land on it. */}
        <AriaButton
          ref={ref}
          className="icon-button round floating-collapse"
          aria-label={view.collapseLabel}
          onPress={change.to(false)}
        >
          <ChevronDown size={16} aria-hidden="true" />
        </AriaButton>
      </header>
      <p className="floating-card-time">{view.time}</p>
      {view.taskTitle !== null && <p className="floating-card-task">{view.taskTitle}</p>}
      <p className="floating-card-sessions">{view.sessionsText}</p>
      <div
        className="floating-progress"
        role="progressbar"
        aria-label="Phase progress"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={view.progress}
      >
        <span className="floating-progress-fill" style={{ width: `${view.progress}%` }} />
      </div>
      <div className="floating-card-actions">
        <Button
          className="floating-start"
          variant="primary"
          onPress={runTimer(view.running ? "pomodoro.pause" : "pomodoro.start")}
        >
          {view.running ? <Pause size={14} aria-hidden="true" /> : <Play size={14} aria-hidden="true" />}
          {view.buttons.startPause}
        </Button>
        <IconButton label={view.buttons.reset} icon={RotateCcw} round onPress={runTimer("pomodoro.reset")} />
        <IconButton label={view.buttons.skip} icon={SkipForward} round onPress={runTimer("pomodoro.skipToNextPhase")} />
      </div>
    </div>
  );
}

/**
 * The timer in the lower right corner of every screen but its own page (and the home
 * screen while its panel shows the timer): a pill that opens into a small card.
 */
export function FloatingTimer() {
  const { pathname } = useLocation();
  useHomePanelClosesElsewhere(pathname);
  const { data: view } = useCoreQuery("pomodoro.widgetView", [pathname], ["pomodoro"]);
  const still = useReducedMotion();
  const [box, setBox] = useState<HTMLDivElement | null>(null);
  const lift = useClearOfCommandBar(box);
  const focusNextRef = useRef(false);
  const change: Switch = {
    to: (expanded) => () => {
      focusNextRef.current = true;
      call("pomodoro.setDockExpanded", expanded).catch((error: unknown) => {
        focusNextRef.current = false;
        reportFailure(error);
      });
    },
    focusNextRef,
  };
  if (!view || view.hidden) return null;
  const swap = still
    ? { initial: false as const, exit: { opacity: 0, transition: { duration: 0 } } }
    : { initial: { opacity: 0, scale: 0.96 }, exit: { opacity: 0, scale: 0.96 } };
  return (
    <div
      className="floating-timer phase-tinted"
      data-testid="floating-timer"
      data-phase={view.phase}
      data-running={view.running}
      data-still={still}
      ref={setBox}
    >
      <AnimatePresence mode="wait" initial={false}>
        <motion.div
          key={view.expanded ? "card" : "pill"}
          className="floating-swap"
          style={{ translateY: -lift }}
          {...swap}
          animate={{ opacity: 1, scale: 1 }}
          transition={{ duration: 0.15, ease: "easeOut" }}
        >
          {view.expanded ? <Card view={view} change={change} /> : <Pill view={view} change={change} />}
        </motion.div>
      </AnimatePresence>
    </div>
  );
}
