import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { ResolvedTheme, Theme } from "../state/types";
import { deferred, installFakeHost, removeFakeHost, type FakeHost } from "./fakeHost";
import { useCoreQuery } from "./useCoreQuery";

afterEach(removeFakeHost);

const useResolvedTheme = (theme: Theme) => useCoreQuery("theme.resolveTheme", [theme], ["settings"]);
type ReadAgain = (rerender: (props: { theme: Theme }) => void, host: FakeHost) => void;

describe("useCoreQuery", () => {
  it("reads at mount and again only when a store it depends on changes", async () => {
    let systemDark = false;
    const host = installFakeHost({
      "theme.resolveTheme": (theme) => (theme === "system" ? (systemDark ? "dark" : "light") : theme),
    });
    const { result, rerender } = renderHook(() => useResolvedTheme("system"));
    expect(result.current).toEqual({ data: undefined, error: null, loading: true });
    await waitFor(() => {
      expect(result.current).toEqual({ data: "light", error: null, loading: false });
    });

    systemDark = true;
    // Each render passes a fresh but equal parameter list: no new read.
    rerender();
    act(() => {
      host.emit("store-changed", { store: "tasks", revision: 4 });
    });
    expect(host.calls).toEqual([{ method: "theme.resolveTheme", params: ["system"] }]);

    act(() => {
      host.emit("store-changed", { store: "settings", revision: 2 });
    });
    await waitFor(() => {
      expect(result.current.data).toBe("dark");
    });
    expect(host.calls).toHaveLength(2);
  });

  it.each<[string, ReadAgain]>([
    [
      "its parameters change",
      (rerender) => {
        rerender({ theme: "dark" });
      },
    ],
  ])("drops an answer overtaken by a newer read when %s", async (_name, readAgain) => {
    const held = [deferred<ResolvedTheme>(), deferred<ResolvedTheme>()];
    let answered = 0;
    const host = installFakeHost({ "theme.resolveTheme": () => held[answered++]?.promise ?? "light" });
    const { result, rerender } = renderHook(({ theme }: { theme: Theme }) => useResolvedTheme(theme), {
      initialProps: { theme: "system" },
    });

    act(() => {
      readAgain(rerender, host);
    });
    // The newer read is answered first.
    for (const [index, answer] of [
      [1, "dark"],
      [0, "light"],
    ] as const) {
      await act(async () => {
        held[index]?.resolve(answer);
        await held[index]?.promise;
      });
    }

    expect(host.calls).toHaveLength(2);
    expect(result.current).toEqual({ data: "dark", error: null, loading: false });
  });

  it("reads once more after a read under way, however many changes came meanwhile", async () => {
    const held = [deferred<ResolvedTheme>(), deferred<ResolvedTheme>()];
    let answered = 0;
    const host = installFakeHost({ "theme.resolveTheme": () => held[answered++]?.promise ?? "light" });
    const { result } = renderHook(() => useResolvedTheme("system"));

    act(() => {
      for (const revision of [1, 2, 3]) host.emit("store-changed", { store: "settings", revision });
    });
    expect(host.calls).toHaveLength(1);
    await act(async () => {
      held[0]?.resolve("light");
      await held[0]?.promise;
    });
    expect(host.calls).toHaveLength(2);
    await act(async () => {
      held[1]?.resolve("dark");
      await held[1]?.promise;
    });
    expect(host.calls).toHaveLength(2);
    expect(result.current).toEqual({ data: "dark", error: null, loading: false });
  });

  it("keeps the last answer while a read fails, and clears the error with the next answer", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const answers: (() => string)[] = [
      () => "1.0.0",
      () => {
        throw new Error("the core is busy");
      },
      () => "1.0.1",
    ];
    const host = installFakeHost({ "app.getVersion": () => (answers.shift() ?? (() => "none"))() });
    const { result } = renderHook(() => useCoreQuery("app.getVersion", [], ["settings"]));
    await waitFor(() => {
      expect(result.current.data).toBe("1.0.0");
    });

    act(() => {
      host.emit("store-changed", { store: "settings", revision: 1 });
    });
    await waitFor(() => {
      expect(result.current.error?.message).toBe("the core is busy");
    });
    expect(result.current).toMatchObject({ data: "1.0.0", loading: false });

    act(() => {
      host.emit("store-changed", { store: "settings", revision: 2 });
    });
    await waitFor(() => {
      expect(result.current).toEqual({ data: "1.0.1", error: null, loading: false });
    });
  });

  it("stops reading once unmounted", async () => {
    const host = installFakeHost({ "app.getVersion": () => "1.0.0" });
    const { unmount } = renderHook(() => useCoreQuery("app.getVersion", [], ["settings"]));
    await waitFor(() => {
      expect(host.calls).toHaveLength(1);
    });
    unmount();
    host.emit("store-changed", { store: "settings", revision: 1 });
    expect(host.calls).toHaveLength(1);
  });

  it("shows the initial value until an answer comes, and keeps it outside the window", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { result } = renderHook(() =>
      useCoreQuery("theme.resolveTheme", ["system"], ["settings"], { initial: "dark" }),
    );
    expect(result.current).toMatchObject({ data: "dark", loading: true });
    await waitFor(() => {
      expect(result.current.error?.message).toMatch(/not running inside the Morrowly window/);
    });
    expect(result.current).toMatchObject({ data: "dark", loading: false });
  });
});
