/** The in-memory state of the frame's layers; all start closed except the left panel. */
export interface FrameState {
  leftOpen: boolean;
  rightPanel: "profile" | null;
  settingsOpen: boolean;
  newTask: { open: boolean; generation: number };
}

export type FrameEvent =
  | { type: "toggle-left" }
  | { type: "open-left" }
  | { type: "toggle-profile" }
  | { type: "close-right" }
  | { type: "open-settings" }
  | { type: "close-settings" }
  | { type: "open-new-task" }
  | { type: "close-new-task" }
  | { type: "close-layers" };

export function initialFrame(leftOpen: boolean): FrameState {
  return { leftOpen, rightPanel: null, settingsOpen: false, newTask: { open: false, generation: 0 } };
}

export function anyLayerOpen(state: FrameState): boolean {
  return state.settingsOpen || state.rightPanel !== null || state.newTask.open;
}

export function frameReducer(state: FrameState, event: FrameEvent): FrameState {
  switch (event.type) {
    case "toggle-left":
      return { ...state, leftOpen: !state.leftOpen };
    case "open-left":
      return { ...state, leftOpen: true };
    case "toggle-profile":
      return { ...state, rightPanel: state.rightPanel === "profile" ? null : "profile" };
    case "close-right":
      return { ...state, rightPanel: null };
    case "open-settings":
      return { ...state, settingsOpen: true };
    case "close-settings":
      return { ...state, settingsOpen: false };
    case "open-new-task":
      // Opening again replaces the content with a fresh editor.
      return { ...state, newTask: { open: true, generation: state.newTask.generation + 1 } };
    case "close-new-task":
      return { ...state, newTask: { ...state.newTask, open: false } };
    case "close-layers":
      // Escape closes every open layer at once, not just the topmost.
      return {
        ...state,
        settingsOpen: false,
        rightPanel: null,
        newTask: { ...state.newTask, open: false },
      };
  }
}
