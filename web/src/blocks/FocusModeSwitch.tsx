import { ToggleButton } from "react-aria-components";
import { call } from "../bridge/client";
import type { FocusMode } from "./dayTransitionState";
import { focusSwitchLabels } from "./focusSwitchLabels";
import { useDayTransition } from "./useDayTransition";
import "./FocusModeSwitch.css";

const CHOICES: readonly { mode: FocusMode; label: string }[] = [
  { mode: "current-block", label: "Current Block" },
  { mode: "all-day", label: "All Day" },
];

/** The home screen's two pills; a switch plays the day transition between their labels. */
export function FocusModeSwitch() {
  const transition = useDayTransition();
  const { focusMode } = transition;
  const switchTo = async (mode: FocusMode) => {
    // The block of this very minute names the transition; without an answer it has no name.
    const current = await call("blocks.currentBlock").then(
      (answer) => answer.name,
      () => null,
    );
    transition.switchFocusMode(mode, focusSwitchLabels(mode, current));
  };
  return (
    <div className="focus-mode-switch" role="group" aria-label="Focus mode">
      {CHOICES.map(({ mode, label }) => (
        <ToggleButton
          key={mode}
          className="focus-mode-choice"
          isSelected={focusMode === mode}
          onChange={() => {
            if (focusMode !== mode) void switchTo(mode);
          }}
        >
          {label}
        </ToggleButton>
      ))}
    </div>
  );
}
