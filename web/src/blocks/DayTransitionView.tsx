import { useLayoutEffect, useState } from "react";
import { dayStateChange } from "./dayStateChange";
import type { TransitionLabels } from "./dayTransitionState";
import type { ThemeName } from "./scene/format";
import { ScenePlayer } from "./scene/ScenePlayer";
import type { SceneInstance } from "./scene/sceneInstance";
import { showLabels } from "./sceneLabels";

const STATE_MACHINE = "State Machine 1";

const pageTheme = (): ThemeName => (document.documentElement.classList.contains("dark") ? "dark" : "light");

/** The day transition's animation, filling its container, from one label to the other. */
export function DayTransitionView({ from, to }: TransitionLabels) {
  const [instance, setInstance] = useState<SceneInstance | null>(null);
  // A transition is over in seconds; the theme it started in is the one it keeps.
  const [theme] = useState(pageTheme);

  useLayoutEffect(() => {
    if (instance) showLabels(instance, from, to);
  }, [instance, from, to]);

  return <ScenePlayer scene={dayStateChange} stateMachine={STATE_MACHINE} theme={theme} onLoad={setInstance} />;
}
