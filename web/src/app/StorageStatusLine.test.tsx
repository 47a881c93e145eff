import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import { StorageStatusLine } from "./StorageStatusLine";
import type { StorageStatus } from "./types";

afterEach(removeFakeHost);

const WORKING: StorageStatus = { ok: true, problem: "", notices: [] };

const problem = () => screen.queryByRole("alert", { name: "Storage unavailable" });
const notices = () =>
  within(screen.getByRole("status", { name: "Storage notices" }))
    .queryAllByRole("listitem")
    .map((item) => item.textContent);

describe("StorageStatusLine", () => {
  it("shows the problem while storage fails and goes when it works again", async () => {
    const host = installFakeHost({
      "app.storageStatus": () => ({ ok: false, problem: "The disk is full.", notices: [] }),
    });
    render(<StorageStatusLine />);
    await waitFor(() => {
      expect(problem()?.textContent).toMatch(/kept in memory only\. The disk is full\.$/);
    });

    act(() => {
      host.emit("storage-status", { ok: false, problem: "The data folder is read-only.", notices: [] });
    });
    expect(problem()?.textContent).toMatch(/The data folder is read-only\.$/);

    act(() => {
      host.emit("storage-status", WORKING);
    });
    expect(problem()).toBeNull();
  });

  it("dismisses notices one by one; the same text added again is a new notice", async () => {
    const kept = "A damaged document was kept aside as morrowly-tasks.damaged-1.";
    const host = installFakeHost({
      "app.storageStatus": () => ({ ...WORKING, notices: [kept, "Settings were reset."] }),
    });
    render(<StorageStatusLine />);
    await waitFor(() => {
      expect(notices()).toEqual([kept, "Settings were reset."]);
    });
    expect(problem()).toBeNull();

    const first = screen.getAllByRole("listitem")[0];
    if (!first) throw new Error("no notice shown");
    fireEvent.click(within(first).getByRole("button", { name: "Dismiss notice" }));
    expect(notices()).toEqual(["Settings were reset."]);

    act(() => {
      host.emit("storage-status", { ...WORKING, notices: [kept, "Settings were reset.", kept] });
    });
    expect(notices()).toEqual(["Settings were reset.", kept]);
  });

  it("keeps an event heard while the first call is under way over that call's answer", async () => {
    const answer = deferred<StorageStatus>();
    const host = installFakeHost({ "app.storageStatus": () => answer.promise });
    render(<StorageStatusLine />);

    act(() => {
      host.emit("storage-status", { ok: false, problem: "The disk is full.", notices: [] });
    });
    await act(async () => {
      answer.resolve(WORKING);
      await answer.promise;
    });

    expect(problem()).not.toBeNull();
  });
});
