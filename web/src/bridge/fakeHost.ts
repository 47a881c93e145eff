// Test support: stands in for the window's side of the bridge.
import type { CoreEvents, EventName } from "./events";
import { installHost } from "./host";
import type { MethodName, Params, Result } from "./methods";

export type FakeAnswers = {
  [M in MethodName]?: (...params: Params<M>) => Result<M> | Promise<Result<M>>;
};

export interface FakeHost {
  /** Every call posted so far, in order. */
  calls: { method: string; params: unknown[] }[];
  /** Delivers an event as the shell does. */
  emit<E extends EventName>(name: E, payload: CoreEvents[E]): void;
}

/**
 * Answers each call from `answers`, refusing any other method as the core
 * refuses an unknown one, and a thrown error as a refused operation.
 */
export function installFakeHost(answers: FakeAnswers): FakeHost {
  const calls: FakeHost["calls"] = [];
  const postMessage = async (message: unknown) => {
    const { id, method, params } = message as { id: number; method: MethodName; params: unknown[] };
    calls.push({ method, params });
    const answer = answers[method] as ((...args: unknown[]) => unknown) | undefined;
    if (!answer) return JSON.stringify({ id, error: `Unknown method: ${method}` });
    try {
      return JSON.stringify({ id, result: await answer(...params) });
    } catch (error) {
      return JSON.stringify({ id, error: error instanceof Error ? error.message : String(error) });
    }
  };
  window.webkit = { messageHandlers: { morrowly: { postMessage } } };
  installHost();
  return {
    calls,
    emit: (name, payload) => {
      window.__morrowlyHost?.receive(name, payload);
    },
  };
}

export function removeFakeHost(): void {
  delete window.webkit;
}

/** A promise settled from outside, to hold an answer back until a test lets it go. */
export function deferred<T>(): { promise: Promise<T>; resolve: (value: T) => void } {
  let resolve: (value: T) => void = () => undefined;
  const promise = new Promise<T>((settle) => {
    resolve = settle;
  });
  return { promise, resolve };
}
