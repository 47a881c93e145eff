import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import { ProfileProvider } from "../profile/ProfileProvider";
import type { FormView, SessionState, SyncState } from "./methods";
import { ProfileSettingsPage } from "./ProfileSettingsPage";

afterEach(() => {
  removeFakeHost();
});

const FORM: FormView = {
  heading: "Sign in",
  submitLabel: "Sign in",
  switchModeLabel: "Need an account? Sign up",
  canSubmit: false,
  minPasswordLength: 6,
  signUpNotice: "",
};
const SIGNED_IN: SessionState = { status: "signedIn", user: { id: "u1", email: "ada@example.test" }, session: {} };
const SIGNED_OUT: SessionState = { status: "signedOut", user: null, session: null };
const IDLE: SyncState = { status: "idle", text: "Idle", tone: "muted" };
const SYNCING: SyncState = { status: "syncing", text: "Syncing…", tone: "muted" };
const SYNCED: SyncState = { status: "synced", text: "Synced", tone: "success" };

const STATS = { totalTasks: 0, completedTasks: 0, openTasks: 0, completionRateLabel: "0%", categoriesCount: 0 };

function renderPage() {
  render(
    <ProfileProvider>
      <ProfileSettingsPage />
    </ProfileProvider>,
  );
  return within(screen.getByTestId("account-section"));
}

describe("ProfileSettingsPage", () => {
  it("shows Loading… until the session answers, then the form", async () => {
    const session = deferred<SessionState>();
    installFakeHost({
      "profile.stats": () => STATS,
      "session.getState": () => session.promise,
      "session.formView": () => FORM,
    });
    const section = renderPage();
    const facts = screen.getAllByRole("definition").map((d) => [d.previousElementSibling?.textContent, d.textContent]);
    expect(facts).toEqual([
      ["Name", "Coming Soon"],
      ["Email", "you@morrowly.local"],
    ]);
    expect(section.getByText("Loading…")).toBeTruthy();
    session.resolve(SIGNED_OUT);
    expect(await section.findByRole("button", { name: "Need an account? Sign up" })).toBeTruthy();
    expect(section.queryByText("Loading…")).toBeNull();
  });

  it("says why when the core cannot reach accounts", async () => {
    installFakeHost({
      "profile.stats": () => STATS,
      "session.getState": () => {
        throw new Error("session.getState failed: accounts are not available in this run");
      },
    });
    const section = renderPage();
    expect((await section.findByRole("alert")).textContent).toBe("accounts are not available in this run");
    expect(section.queryByText("Loading…")).toBeNull();
  });

  it("follows the sync live, holds Sync now while a run is under way, and signs out to the form", async () => {
    let session = SIGNED_IN;
    let sync = IDLE;
    const run = deferred<SyncState>();
    const host = installFakeHost({
      "profile.stats": () => STATS,
      "session.getState": () => session,
      "session.signOut": () => {
        session = SIGNED_OUT;
        return session;
      },
      "session.formView": () => FORM,
      "sync.getState": () => sync,
      "sync.run": () => run.promise,
    });
    const section = renderPage();
    expect((await section.findByText(/^Signed in as/)).textContent).toBe("Signed in as ada@example.test");
    const line = await section.findByRole("status");
    expect(line.textContent).toBe("Idle");

    const syncNow = section.getByRole("button", { name: "Sync now" });
    fireEvent.click(syncNow);
    await waitFor(() => {
      expect(syncNow.hasAttribute("disabled")).toBe(true);
    });
    sync = SYNCING;
    host.emit("store-changed", { store: "sync", revision: 1 });
    await waitFor(() => {
      expect(section.getByRole("status").textContent).toBe("Syncing…");
    });
    sync = SYNCED;
    host.emit("store-changed", { store: "sync", revision: 2 });
    run.resolve(SYNCED);
    await waitFor(() => {
      expect(section.getByRole("status").textContent).toBe("Synced");
    });
    expect(section.getByRole("status").className).toContain("success");
    expect(syncNow.hasAttribute("disabled")).toBe(false);

    fireEvent.click(section.getByRole("button", { name: "Sign out" }));
    await waitFor(() => {
      expect(host.calls.some((c) => c.method === "session.signOut")).toBe(true);
    });
    host.emit("store-changed", { store: "session", revision: 3 });
    expect(await section.findByLabelText(/^Email/)).toBeTruthy();
    expect(section.queryByText(/^Signed in as/)).toBeNull();
  });
});
