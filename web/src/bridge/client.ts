import type { CoreEvents, EventName } from "./events";
import { isInHost, messageHandler, subscribe } from "./host";
import type { MethodName, Params, Result } from "./methods";

/** A call the core refused or could not answer; `message` is the core's own text. */
export class BridgeError extends Error {
  override name = "BridgeError";
  constructor(
    readonly method: string,
    message: string,
  ) {
    super(message);
  }
}

/**
 * What to tell a person about a failed call: the core's reason without the method name it
 * puts first for diagnostics ("tasks.editorSave failed: A task needs a title.").
 */
export function reasonOf(error: unknown): string {
  if (!(error instanceof BridgeError)) return String(error);
  const prefix = `${error.method} failed: `;
  return error.message.startsWith(prefix) ? error.message.slice(prefix.length) : error.message;
}

let nextId = 1;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null;
}

/** The reply is JSON text: large answers cross from the shell far faster as one string. */
function parseReply(text: unknown): unknown {
  if (typeof text !== "string") return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

export function call<M extends MethodName>(method: M, ...params: Params<M>): Promise<Result<M>> {
  return post(method, params, false) as Promise<Result<M>>;
}

/**
 * Runs `method` for its effect alone: a store's change is not answered with its whole
 * state (the screens hear of it through `store-changed`), which keeps a click cheap
 * however many tasks there are. Fails as `call` does.
 */
export async function callQuietly<M extends MethodName>(method: M, ...params: Params<M>): Promise<void> {
  await post(method, params, true);
}

async function post(method: MethodName, params: unknown[], quiet: boolean): Promise<unknown> {
  const handler = messageHandler();
  if (!handler) {
    throw new BridgeError(
      method,
      `${method}: not running inside the Morrowly window, so the core cannot be reached`,
    );
  }
  const id = nextId++;
  let text: unknown;
  try {
    text = await handler.postMessage(quiet ? { id, method, params, quiet } : { id, method, params });
  } catch (error) {
    throw new BridgeError(method, error instanceof Error ? error.message : String(error));
  }
  const reply = parseReply(text);
  if (!isRecord(reply)) {
    throw new BridgeError(method, `${method}: malformed reply from the core`);
  }
  // The core's own refusal says more than any id mismatch would.
  if ("error" in reply) {
    throw new BridgeError(method, String(reply.error));
  }
  if (reply.id !== id || !("result" in reply)) {
    throw new BridgeError(method, `${method}: malformed reply from the core`);
  }
  return reply.result;
}

let warnedOutsideHost = false;

/** Logs a failed call as a diagnostic; the face carries on with what it has. */
export function reportFailure(error: unknown): void {
  if (!isInHost()) {
    // In a plain browser every call fails the same way; say it once.
    if (warnedOutsideHost) return;
    warnedOutsideHost = true;
  }
  console.warn("[bridge]", error instanceof Error ? error.message : error);
}

/**
 * Hears the shell's event `name` until the returned function is called. The
 * payload is the core's own JSON, typed by the event map and not checked.
 */
export function onEvent<E extends EventName>(name: E, handler: (payload: CoreEvents[E]) => void): () => void {
  return subscribe(name, (payload) => {
    handler(payload as CoreEvents[E]);
  });
}
