import { afterEach, describe, expect, it, vi } from "vitest";
import { BridgeError, call, onEvent } from "./client";
import { installHost } from "./host";

type Reply = (message: { id: number; method: string; params: unknown[] }) => unknown;

function fakeCore(reply: Reply) {
  const postMessage = vi.fn((message: unknown) =>
    Promise.resolve(JSON.stringify(reply(message as Parameters<Reply>[0]))),
  );
  window.webkit = { messageHandlers: { morrowly: { postMessage } } };
  return postMessage;
}

afterEach(() => {
  delete window.webkit;
});

describe("call", () => {
  it("posts {id, method, params} and resolves the result", async () => {
    const post = fakeCore(({ id, params }) => ({ id, result: { zoomLevel: params[0] } }));

    await expect(call("settings.setZoomLevel", 1.2)).resolves.toEqual({ zoomLevel: 1.2 });
    await call("settings.getState");

    const [first, second] = post.mock.calls.map(([message]) => message as { id: number });
    expect(first).toEqual({ id: expect.any(Number) as number, method: "settings.setZoomLevel", params: [1.2] });
    expect(second).toMatchObject({ method: "settings.getState", params: [] });
    expect(second?.id).not.toBe(first?.id);
  });

  it.each<[string, Reply | "throws" | "not json", string]>([
    ["a refusal carries the core's own text", ({ id }) => ({ id, error: "bad params: theme" }), "bad params: theme"],
    ["a refusal without an id still shows its text", () => ({ id: null, error: "A call needs {id, method, params}" }), "A call needs {id, method, params}"],
    ["a rejected post", "throws", "handler gone"],
    ["a reply to another call", ({ id }) => ({ id: id + 1, result: 1 }), "theme.resolveTheme: malformed reply from the core"],
    ["a reply with no result", ({ id }) => ({ id }), "theme.resolveTheme: malformed reply from the core"],
    ["a reply that is not an object", () => "dark", "theme.resolveTheme: malformed reply from the core"],
    ["a reply that is not JSON text", "not json", "theme.resolveTheme: malformed reply from the core"],
  ])("rejects on %s", async (_name, reply, message) => {
    if (reply === "not json") {
      window.webkit = { messageHandlers: { morrowly: { postMessage: () => Promise.resolve("{id: 1,") } } };
    } else if (reply === "throws") {
      window.webkit = {
        messageHandlers: { morrowly: { postMessage: () => Promise.reject(new Error("handler gone")) } },
      };
    } else {
      fakeCore(reply);
    }
    const error: unknown = await call("theme.resolveTheme", "system").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(BridgeError);
    expect(error).toMatchObject({ message, method: "theme.resolveTheme" });
  });

  it("rejects with a clear message outside the host", async () => {
    await expect(call("app.getVersion")).rejects.toThrow(/app\.getVersion: not running inside the Morrowly window/);
  });
});

describe("host events", () => {
  it("delivers to subscribers until they unsubscribe, despite a failing neighbour", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    installHost();
    const seen: unknown[] = [];
    const stopFaulty = onEvent("navigate", () => {
      throw new Error("faulty");
    });
    const stop = onEvent("navigate", (payload) => seen.push(payload));

    window.__morrowlyHost?.receive("navigate", "tasks");
    window.__morrowlyHost?.receive("menu-zoom", "in");
    stop();
    window.__morrowlyHost?.receive("navigate", "home");
    stopFaulty();

    expect(seen).toEqual(["tasks"]);
  });
});
