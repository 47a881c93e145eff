import { useEffect, useState } from "react";
import { BridgeError, call, onEvent, reportFailure } from "./client";
import type { StoreName } from "./events";
import type { MethodName, Params, Result } from "./methods";

export interface CoreQuery<T> {
  /** The latest answer; kept while a fresh read is under way, so nothing flickers. */
  data: T | undefined;
  /** Why the latest read failed; cleared by the next answer. */
  error: BridgeError | null;
  /** No answer has come yet for these parameters. */
  loading: boolean;
}

interface Answered<T> {
  /** The method and parameters the answer belongs to. */
  key: string;
  data: T | undefined;
  error: BridgeError | null;
}

function asBridgeError(method: string, error: unknown): BridgeError {
  return error instanceof BridgeError ? error : new BridgeError(method, String(error));
}

/**
 * Asks the core `method(...params)` and asks again whenever `store-changed`
 * names one of `stores`; a reply that a newer read has overtaken is dropped.
 * `initial` stands in until the first answer (such as boot data for the first
 * paint); later changes of it are not followed. A change of `readAgain` asks
 * again, for answers that depend on the clock rather than on a store.
 */
export function useCoreQuery<M extends MethodName>(
  method: M,
  params: Params<M>,
  stores: readonly StoreName[],
  options: { initial: Result<M>; readAgain?: number },
): CoreQuery<Result<M>> & { data: Result<M> };
export function useCoreQuery<M extends MethodName>(
  method: M,
  params: Params<M>,
  stores: readonly StoreName[],
  options?: { readAgain?: number },
): CoreQuery<Result<M>>;
export function useCoreQuery<M extends MethodName>(
  method: M,
  params: Params<M>,
  stores: readonly StoreName[],
  options?: { initial?: Result<M>; readAgain?: number },
): CoreQuery<Result<M>> {
  // Parameters cross the wire as JSON, so their JSON text is exactly what the
  // read depends on; callers may pass a fresh array at every render.
  const paramsText = JSON.stringify(params);
  const storesText = stores.join(" ");
  const key = `${method} ${paramsText}`;
  const readAgain = options?.readAgain;
  const [answered, setAnswered] = useState<Answered<Result<M>>>(() => ({
    key: "",
    data: options?.initial,
    error: null,
  }));

  useEffect(() => {
    let live = true;
    let latest = 0;
    // One change of the core often announces several stores at once; changes heard while a
    // read is under way make one more read after it, not one each.
    let reading = false;
    let stale = false;
    const read = () => {
      if (reading) {
        stale = true;
        return;
      }
      reading = true;
      const request = ++latest;
      const current = () => live && request === latest;
      call(method, ...(JSON.parse(paramsText) as Params<M>))
        .then(
          (data) => {
            if (current()) setAnswered({ key, data, error: null });
          },
          (error: unknown) => {
            if (!current()) return;
            reportFailure(error);
            setAnswered((previous) => ({ key, data: previous.data, error: asBridgeError(method, error) }));
          },
        )
        .finally(() => {
          reading = false;
          if (live && stale) {
            stale = false;
            read();
          }
        });
    };
    const watched = new Set(storesText.split(" "));
    const stop = onEvent("store-changed", ({ store }) => {
      if (watched.has(store)) read();
    });
    read();
    return () => {
      live = false;
      stop();
    };
  }, [method, paramsText, storesText, key, readAgain]);

  return { data: answered.data, error: answered.error, loading: answered.key !== key };
}
