/** The in-memory state of the frame's own layers; all start closed. */
export interface FrameState {
  settingsOpen: boolean;
  aboutOpen: boolean;
  newTask: { open: boolean; generation: number };
}

export type FrameEvent =
  | { type: "open-settings" }
  | { type: "close-settings" }
  | { type: "open-about" }
  | { type: "close-about" }
  | { type: "open-new-task" }
  | { type: "close-new-task" }
  | { type: "close-layers" };

export const INITIAL_FRAME: FrameState = {
  settingsOpen: false,
  aboutOpen: false,
  newTask: { open: false, generation: 0 },
};

export function anyLayerOpen(state: FrameState): boolean {
  return state.settingsOpen || state.aboutOpen || state.newTask.open;
}

export function frameReducer(state: FrameState, event: FrameEvent): FrameState {
  switch (event.type) {
    case "open-settings":
      return { ...state, settingsOpen: true };
    case "close-settings":
      return { ...state, settingsOpen: false };
    case "open-about":
      return { ...state, aboutOpen: true };
    case "close-about":
      return { ...state, aboutOpen: false };
    case "open-new-task":
      // Opening again replaces the content with a fresh editor.
      return { ...state, newTask: { open: true, generation: state.newTask.generation + 1 } };
    case "close-new-task":
      return { ...state, newTask: { ...state.newTask, open: false } };
    case "close-layers":
      // Escape closes every open layer at once, not just the topmost.
      return { settingsOpen: false, aboutOpen: false, newTask: { ...state.newTask, open: false } };
  }
}
