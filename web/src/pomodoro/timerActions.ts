import { call, reportFailure } from "../bridge/client";

export type TimerAction = "pomodoro.start" | "pomodoro.pause" | "pomodoro.reset" | "pomodoro.skipToNextPhase";

/** A press handler that sends one of the timer's operations; the views follow the store's change. */
export const runTimer = (method: TimerAction) => () => {
  call(method).catch(reportFailure);
};
