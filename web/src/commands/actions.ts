import type { EventName } from "../bridge/events";

/** What a menu item, key or gesture asks the frame to do. */
export type Action =
  | { type: "go"; path: string }
  | { type: "page-event"; name: "mwy:open-settings" | "mwy:open-profile" | "mwy:focus-command-bar" }
  | { type: "zoom-in" }
  | { type: "zoom-out" }
  | { type: "zoom-reset" }
  | { type: "new-task" }
  | { type: "toggle-left-panel" }
  | { type: "toggle-right-panel" }
  | { type: "show-about" }
  | { type: "close-layers" };

/** The shell events the command handler listens to. */
export const COMMAND_EVENTS = [
  "navigate",
  "menu-zoom",
  "create-task",
  "toggle-left-panel",
  "toggle-right-panel",
  "show-about",
] as const satisfies readonly EventName[];

const NAVIGATE: Record<string, Action> = {
  home: { type: "go", path: "/" },
  tasks: { type: "go", path: "/tasks" },
  calendar: { type: "go", path: "/calendar" },
  blocks: { type: "go", path: "/blocks" },
  pomodoro: { type: "go", path: "/pomodoro" },
  help: { type: "go", path: "/help" },
  toolkit: { type: "go", path: "/toolkit" },
  profile: { type: "page-event", name: "mwy:open-profile" },
  // Settings is an overlay over whatever screen is shown, not a place to go.
  settings: { type: "page-event", name: "mwy:open-settings" },
};

const MENU_ZOOM: Record<string, Action> = {
  in: { type: "zoom-in" },
  out: { type: "zoom-out" },
  reset: { type: "zoom-reset" },
};

function lookup(table: Record<string, Action>, payload: unknown): Action | null {
  return typeof payload === "string" && Object.hasOwn(table, payload) ? (table[payload] ?? null) : null;
}

/** Unknown events and payloads are ignored. */
export function hostEventAction(name: string, payload: unknown): Action | null {
  switch (name) {
    case "navigate":
      return lookup(NAVIGATE, payload);
    case "menu-zoom":
      return lookup(MENU_ZOOM, payload);
    case "create-task":
      return { type: "new-task" };
    case "toggle-left-panel":
      return { type: "toggle-left-panel" };
    case "toggle-right-panel":
      return { type: "toggle-right-panel" };
    case "show-about":
      return { type: "show-about" };
    default:
      return null;
  }
}

export interface KeyInput {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}

export interface KeyContext {
  /** Inside the window the zoom keys are menu accelerators and arrive as `menu-zoom`. */
  inHost: boolean;
  editable: boolean;
}

export function keyAction(event: KeyInput, context: KeyContext): Action | null {
  if (event.key === "Escape") return { type: "close-layers" };
  if (!event.ctrlKey && !event.metaKey) return null;
  // Toggling the panel works even while typing.
  if (event.key === "\\") return { type: "toggle-left-panel" };
  // The command bar is reached from anywhere, from another field too.
  if (event.key.toLowerCase() === "k" && !event.shiftKey && !event.altKey) {
    return { type: "page-event", name: "mwy:focus-command-bar" };
  }
  if (context.editable) return null;
  if (event.key.toLowerCase() === "n") {
    return event.shiftKey || event.altKey ? null : { type: "new-task" };
  }
  if (context.inHost) return null;
  switch (event.key) {
    case "=":
    case "+":
      return { type: "zoom-in" };
    case "-":
    case "_":
      return { type: "zoom-out" };
    case "0":
      return { type: "zoom-reset" };
    default:
      return null;
  }
}

export interface WheelInput {
  ctrlKey: boolean;
  deltaY: number;
}

/** Control+wheel (also a trackpad pinch) zooms one step: down zooms out. */
export function wheelAction(event: WheelInput, editable: boolean): Action | null {
  if (!event.ctrlKey || editable) return null;
  return event.deltaY > 0 ? { type: "zoom-out" } : { type: "zoom-in" };
}
