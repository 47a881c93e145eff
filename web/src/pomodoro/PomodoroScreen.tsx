import { Pause, Play, RotateCcw, SkipForward, Timer, type LucideIcon } from "lucide-react";
import { Button } from "react-aria-components";
import { useReducedMotion } from "../blocks/useReducedMotion";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { TimeCells } from "./TimeCells";
import { runTimer } from "./timerActions";
import "./phaseColors.css";
import "./PomodoroScreen.css";

function RoundButton({ label, icon: Icon, main = false, onPress }: {
  label: string;
  icon: LucideIcon;
  main?: boolean;
  onPress: () => void;
}) {
  return (
    <Button className={main ? "pomodoro-round main" : "pomodoro-round"} aria-label={label} onPress={onPress}>
      <Icon size={main ? 30 : 22} aria-hidden="true" />
    </Button>
  );
}

/** The focus timer's own page: the time large, its phase, its progress and its controls. */
export function PomodoroScreen() {
  const { data: view } = useCoreQuery("pomodoro.pageView", [], ["pomodoro"]);
  const still = useReducedMotion();
  if (!view) return <section className="pomodoro-screen" data-testid="screen-pomodoro" aria-busy="true" />;
  return (
    <section
      className="pomodoro-screen phase-tinted"
      data-testid="screen-pomodoro"
      data-phase={view.phase}
      data-still={still}
      aria-labelledby="pomodoro-heading"
    >
      <h1 id="pomodoro-heading" className="pomodoro-heading">
        <Timer size={22} aria-hidden="true" />
        {view.heading}
      </h1>
      <p className="pomodoro-time" data-testid="pomodoro-time">
        <span className="sr-only">{view.time}</span>
        <TimeCells cells={view.timeCells} still={still} />
      </p>
      <div className="pomodoro-progress">
        <div
          className="pomodoro-progress-track"
          role="progressbar"
          aria-label="Phase progress"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(view.progress)}
        >
          <span className="pomodoro-progress-fill" style={{ width: `${view.progress}%` }} />
        </div>
        <div className="pomodoro-minutes">
          <span>{view.minutesIn}</span>
          <span>{view.minutesLeft}</span>
        </div>
      </div>
      <p className="pomodoro-task" data-linked={view.linked}>
        {view.taskLine}
      </p>
      <div className="pomodoro-controls">
        <RoundButton label={view.buttons.reset} icon={RotateCcw} onPress={runTimer("pomodoro.reset")} />
        <RoundButton
          label={view.buttons.startPause}
          icon={view.running ? Pause : Play}
          main
          onPress={runTimer(view.running ? "pomodoro.pause" : "pomodoro.start")}
        />
        <RoundButton label={view.buttons.skip} icon={SkipForward} onPress={runTimer("pomodoro.skipToNextPhase")} />
      </div>
    </section>
  );
}
