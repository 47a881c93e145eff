/**
 * Sends the newest value through `send`, one call in flight at a time: values that arrive
 * while a call runs replace one another, so a fast pointer never queues a backlog. `settle`
 * resolves once nothing is in flight or waiting, so a commit can follow the last preview.
 */
export function latestOnly<T>(send: (value: T) => Promise<unknown>) {
  let pending: { value: T } | null = null;
  let busy: Promise<void> | null = null;
  const flush = () => {
    if (busy || !pending) return;
    const { value } = pending;
    pending = null;
    busy = send(value)
      .then(
        () => undefined,
        () => undefined,
      )
      .finally(() => {
        busy = null;
        flush();
      });
  };
  return {
    push(value: T) {
      pending = { value };
      flush();
    },
    drop() {
      pending = null;
    },
    async settle() {
      while (busy) await busy;
    },
  };
}
