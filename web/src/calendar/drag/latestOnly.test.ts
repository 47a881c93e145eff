import { describe, expect, it } from "vitest";
import { latestOnly } from "./latestOnly";

function deferred() {
  let resolve!: () => void;
  const promise = new Promise<void>((r) => (resolve = r));
  return { promise, resolve };
}

describe("latestOnly", () => {
  it("keeps one call in flight and sends only the newest value after it", async () => {
    const sent: number[] = [];
    const calls: ReturnType<typeof deferred>[] = [];
    const sender = latestOnly((value: number) => {
      sent.push(value);
      const d = deferred();
      calls.push(d);
      return d.promise;
    });
    sender.push(1);
    sender.push(2);
    sender.push(3);
    expect(sent).toEqual([1]);
    calls[0]?.resolve();
    await Promise.resolve();
    await new Promise((r) => setTimeout(r, 0));
    expect(sent).toEqual([1, 3]);
    calls[1]?.resolve();
    await sender.settle();
    expect(sent).toEqual([1, 3]);
  });

  it("carries on after a failed call and forgets a dropped value", async () => {
    const sent: number[] = [];
    const sender = latestOnly((value: number) => {
      sent.push(value);
      return value === 1 ? Promise.reject(new Error("refused")) : Promise.resolve();
    });
    sender.push(1);
    sender.push(2);
    await sender.settle();
    expect(sent).toEqual([1, 2]);
    sender.push(3);
    sender.push(4);
    sender.drop();
    await sender.settle();
    expect(sent).toEqual([1, 2, 3]);
  });
});
