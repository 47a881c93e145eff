import type { SceneInstance } from "./scene/sceneInstance";

// A scene may show the labels through its view model or in text runs; every
// name a scene might use is tried, and one it lacks is skipped.
const BEFORE_RUNS = ["beforeLabel", "before.abel", "BeforeText"];
const AFTER_RUNS = ["afterLabel", "after.abel", "AfterText"];

/** Puts the label of the view being left and of the view being entered into the scene. */
export function showLabels(instance: SceneInstance, from: string, to: string): void {
  instance.viewModel?.setString("beforeLabel", from);
  instance.viewModel?.setString("afterLabel", to);
  for (const run of BEFORE_RUNS) instance.setTextRun(run, from);
  for (const run of AFTER_RUNS) instance.setTextRun(run, to);
}
