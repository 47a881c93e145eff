import type { Appearance } from "../app/types";
import type { ResolvedTheme, SettingsState } from "../state/types";

/** The receiving side of the shell's events; the shell calls `receive` on it. */
export interface HostReceiver {
  receive(name: string, payload: unknown): void;
}

export interface MessageHandler {
  postMessage(message: unknown): Promise<unknown>;
}

/** What the shell leaves in `window.__morrowlyBoot` before any script runs. */
export interface BootData {
  version: string;
  settings: SettingsState;
  appearance: Appearance;
  resolvedTheme: ResolvedTheme;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { morrowly?: MessageHandler } };
    __morrowlyHost?: HostReceiver;
    __morrowlyBoot?: BootData;
  }
}

type Listener = (payload: unknown) => void;

const listeners = new Map<string, Set<Listener>>();

function receive(name: string, payload: unknown): void {
  const set = listeners.get(name);
  if (!set) return;
  // Copy first: a listener may unsubscribe itself or others while we loop.
  for (const listener of [...set]) {
    try {
      listener(payload);
    } catch (error) {
      // One faulty listener must not keep the event from the others.
      console.error(`[host] listener for "${name}" failed`, error);
    }
  }
}

/** Makes the face reachable by the shell. Safe to call more than once. */
export function installHost(): void {
  window.__morrowlyHost = { receive };
}

/** The untyped registry under `onEvent` in the client; features use that. */
export function subscribe(name: string, listener: Listener): () => void {
  let set = listeners.get(name);
  if (!set) {
    set = new Set();
    listeners.set(name, set);
  }
  set.add(listener);
  return () => {
    set.delete(listener);
  };
}

export function messageHandler(): MessageHandler | undefined {
  return window.webkit?.messageHandlers?.morrowly;
}

export function isInHost(): boolean {
  return messageHandler() !== undefined;
}

/** The data the shell put on the page before it loaded; null in a plain browser. */
export function readBoot(): BootData | null {
  return window.__morrowlyBoot ?? null;
}
