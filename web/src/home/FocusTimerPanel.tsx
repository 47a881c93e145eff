import { Pause, Play, RotateCcw, SkipForward } from "lucide-react";
import { motion } from "motion/react";
import { call, reportFailure } from "../bridge/client";
import type { MethodName } from "../bridge/methods";
import { Button, IconButton } from "../ui/Button";
import type { FocusTimerView, TimerPanelView } from "./types";

type TimerAction = Extract<MethodName, `pomodoro.${string}`>;

const run = (method: TimerAction) => () => {
  call(method).catch(reportFailure);
};

/** The pill in the card's header: the time left, and the way to the timer's panel. */
export function FocusTimerSwitch({ pill }: { pill: FocusTimerView["switch"] }) {
  return (
    <Button
      className="timer-switch"
      aria-label={pill.label}
      data-highlighted={pill.highlighted}
      onPress={run("pomodoro.togglePanelOpen")}
    >
      <span className="timer-switch-time">{pill.time}</span>
      <span className="timer-switch-word">{pill.word}</span>
    </Button>
  );
}

/** The focus timer laid over the card's top right. */
export function FocusTimerPanel({ panel, still }: { panel: TimerPanelView; still: boolean }) {
  const { running } = panel;
  return (
    <motion.section
      className="timer-panel"
      data-testid="timer-panel"
      data-phase={panel.phase}
      aria-label={panel.eyebrow}
      initial={still ? false : { opacity: 0, y: -6 }}
      animate={{ opacity: 1, y: 0 }}
      exit={still ? { opacity: 0, transition: { duration: 0 } } : { opacity: 0, y: -6 }}
      transition={{ type: "spring", stiffness: 420, damping: 32 }}
    >
      <p className="timer-eyebrow">{panel.eyebrow}</p>
      <p className="timer-time">{panel.time}</p>
      <p className="timer-phase">{panel.phaseLine}</p>
      {panel.taskTitle !== null && <p className="timer-task">{panel.taskTitle}</p>}
      <div
        className="timer-progress"
        role="progressbar"
        aria-label="Phase progress"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={Math.round(panel.progress)}
      >
        <span className="timer-progress-fill" style={{ width: `${panel.progress}%` }} />
      </div>
      <div className="timer-actions">
        <Button
          className="timer-start"
          variant="primary"
          onPress={run(running ? "pomodoro.pause" : "pomodoro.start")}
        >
          {running ? <Pause size={14} aria-hidden="true" /> : <Play size={14} aria-hidden="true" />}
          {panel.startPauseLabel}
        </Button>
        <IconButton label={panel.resetLabel} icon={RotateCcw} round onPress={run("pomodoro.reset")} />
        <IconButton label={panel.skipLabel} icon={SkipForward} round onPress={run("pomodoro.skipToNextPhase")} />
      </div>
    </motion.section>
  );
}
