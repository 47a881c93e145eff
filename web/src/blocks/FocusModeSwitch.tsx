import { ToggleButton } from "react-aria-components";
import type { FocusMode, TransitionLabels } from "./dayTransitionState";
import { useDayTransition } from "./useDayTransition";
import "./FocusModeSwitch.css";

/** One pill as the core answers it, with the labels a switch to it plays. */
export interface FocusModeChoice {
  mode: FocusMode;
  label: string;
  pressed: boolean;
  transition: TransitionLabels;
}

/** The home screen's two pills; a switch plays the day transition between the answer's labels. */
export function FocusModeSwitch({ choices }: { choices: readonly FocusModeChoice[] }) {
  const transition = useDayTransition();
  return (
    <div className="focus-mode-switch" role="group" aria-label="Focus mode">
      {choices.map((choice) => (
        <ToggleButton
          key={choice.mode}
          className="focus-mode-choice"
          isSelected={choice.pressed}
          onChange={() => {
            // The answer may still describe the mode before a switch that has just happened.
            if (choice.pressed || transition.focusMode === choice.mode) return;
            transition.switchFocusMode(choice.mode, choice.transition);
          }}
        >
          {choice.label}
        </ToggleButton>
      ))}
    </div>
  );
}
