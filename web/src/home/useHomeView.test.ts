import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import type { HomeView } from "./types";
import { useHomeView } from "./useHomeView";

afterEach(() => {
  vi.useRealTimers();
  removeFakeHost();
});

describe("useHomeView", () => {
  it("holds the block clock while shown and reads again when the block or the half-minute turns", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const host = installFakeHost({
      "home.view": (mode) => ({ mode }) as HomeView,
      "blocks.watchCurrentBlock": () => ({ name: "Work", minute: 600, watchId: 7 }),
      "blocks.unwatchCurrentBlock": () => null,
    });
    const views = () => host.calls.filter((call) => call.method === "home.view").length;
    const { result, unmount } = renderHook(() => useHomeView("all-day"));
    await waitFor(() => {
      expect(result.current?.mode).toBe("all-day");
    });
    expect(host.calls.map((call) => call.method)).toContain("blocks.watchCurrentBlock");

    act(() => {
      host.emit("current-block-changed", { name: "Evening" });
    });
    await waitFor(() => {
      expect(views()).toBe(2);
    });
    act(() => {
      vi.advanceTimersByTime(30_000);
    });
    await waitFor(() => {
      expect(views()).toBe(3);
    });

    unmount();
    expect(host.calls.at(-1)).toEqual({ method: "blocks.unwatchCurrentBlock", params: [7] });
    vi.advanceTimersByTime(60_000);
    expect(views()).toBe(3);
  });
});
