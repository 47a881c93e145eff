import { render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it } from "vitest";
import { App } from "../app/App";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import type { SettingsState } from "../state/types";
import type { FormState } from "./methods";
import { FALLBACK_SETTINGS } from "../state/settings";

const SETTINGS: SettingsState = { ...FALLBACK_SETTINGS, theme: "light", dayTransitionEnabled: false };

afterEach(() => {
  removeFakeHost();
  delete window.__morrowlyBoot;
});

describe("the sign-in page in the app", () => {
  it.each([
    ["the window labelled sign-in, whatever its path", "sign-in", "/", false],
    ["the main window at /auth/sign-in, inside the frame", "main", "/auth/sign-in", true],
  ])("shows in %s", async (_, label, path, framed) => {
    window.__morrowlyBoot = {
      version: "1",
      settings: SETTINGS,
      appearance: { dark: false, reducedMotion: true },
      resolvedTheme: "light",
    };
    installFakeHost({
      "window.getLabel": () => label,
      "settings.getState": () => SETTINGS,
      "session.formView": ({ mode }: FormState) => ({
        heading: mode === "signUp" ? "Sign up" : "Sign in",
        submitLabel: "Sign in",
        switchModeLabel: "Need an account? Sign up",
        canSubmit: false,
        minPasswordLength: 6,
        signUpNotice: "",
      }),
    });
    render(
      <MemoryRouter initialEntries={[path]}>
        <App />
      </MemoryRouter>,
    );
    await waitFor(() => {
      expect(screen.getByTestId("screen-sign-in")).toBeTruthy();
      expect(screen.queryByTestId("left-panel") !== null).toBe(framed);
    });
    expect((await screen.findByRole("heading", { name: "Sign in" })).tagName).toBe("H1");
  });
});
