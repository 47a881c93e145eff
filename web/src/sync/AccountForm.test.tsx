import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost, type FakeAnswers } from "../bridge/fakeHost";
import { AccountForm } from "./AccountForm";
import type { FormState, FormView } from "./methods";
import { SignInPage } from "./SignInPage";

afterEach(() => {
  removeFakeHost();
});

// The core's answer for the two places, reduced to what these tests look at.
function formView({ mode, place, busy, email, password }: FormState): FormView {
  const signInPage = place === "signInPage";
  return {
    heading: mode === "signUp" ? "Sign up" : "Sign in",
    submitLabel: busy ? (signInPage ? "…" : "Please wait…") : mode === "signUp" ? "Create account" : "Sign in",
    switchModeLabel: mode === "signIn" ? "Need an account? Sign up" : "Already have an account? Sign in",
    canSubmit: !busy && email.includes("@") && password.length >= 6,
    minPasswordLength: 6,
    signUpNotice: "Account created. Check your email if confirmation is required.",
  };
}

function host(answers: FakeAnswers) {
  return installFakeHost({ "session.formView": formView, ...answers });
}

async function fill(email: string, password: string) {
  fireEvent.change(await screen.findByLabelText(/^Email/), { target: { value: email } });
  fireEvent.change(screen.getByLabelText(/^Password/), { target: { value: password } });
}

const password = () => screen.getByLabelText<HTMLInputElement>(/^Password/);
const submitButton = () => screen.getByRole("button", { name: /^(Sign in|Create account|Please wait…|…)$/ });
const send = () => {
  const form = submitButton().closest("form");
  if (!form) throw new Error("the submit button is outside a form");
  fireEvent.submit(form);
};

describe("AccountForm", () => {
  it("shows the service's refusal, and switching the mode clears it", async () => {
    host({ "session.signIn": () => ({ error: "Invalid login credentials" }) });
    render(<AccountForm place="profile" />);
    await fill("ada@example.test", "wrong password");
    send();
    expect((await screen.findByRole("alert")).textContent).toBe("Invalid login credentials");

    fireEvent.click(screen.getByRole("button", { name: "Need an account? Sign up" }));
    await screen.findByRole("button", { name: "Create account" });
    expect(screen.queryByRole("alert")).toBeNull();
    expect(password().getAttribute("autocomplete")).toBe("new-password");
  });

  it.each([
    ["profile", "Please wait…"],
    ["signInPage", "…"],
  ] as const)("on the %s form the busy submit reads %s and is disabled until the answer", async (place, busyLabel) => {
    const answer = deferred<{ error: string | null }>();
    const fake = host({ "session.signIn": () => answer.promise });
    render(<AccountForm place={place} />);
    await fill("ada@example.test", "secret1");
    send();
    await waitFor(() => {
      expect(submitButton().textContent).toBe(busyLabel);
    });
    expect(submitButton().hasAttribute("disabled")).toBe(true);
    send();

    answer.resolve({ error: "Network is unreachable" });
    expect((await screen.findByRole("alert")).textContent).toBe("Network is unreachable");
    await waitFor(() => {
      expect(submitButton().textContent).toBe("Sign in");
    });
    expect(submitButton().hasAttribute("disabled")).toBe(false);
    expect(fake.calls.filter((c) => c.method === "session.signIn")).toHaveLength(1);
  });

  it.each([
    ["a password one short of the minimum", "ada@example.test", "12345"],
    ["no e-mail address", "ada", "secret1"],
  ])("sends nothing with %s", async (_, email, typed) => {
    const fake = host({ "session.signIn": () => ({ error: null }) });
    render(<AccountForm place="profile" />);
    await fill(email, typed);
    send();
    // Once the fields are right the form goes out, and only with what is right.
    await fill("ada@example.test", "secret1");
    await waitFor(() => {
      send();
      expect(fake.calls.some((c) => c.method === "session.signIn")).toBe(true);
    });
    const sent = fake.calls.filter((c) => c.method === "session.signIn").map((c) => c.params);
    expect(sent.every(([e, p]) => e === "ada@example.test" && p === "secret1")).toBe(true);
    expect(password().getAttribute("minlength")).toBe("6");
  });

  it("after a sign-up on the profile page shows the notice and clears the password", async () => {
    const fake = host({ "session.signUp": () => ({ error: null }) });
    render(<AccountForm place="profile" />);
    fireEvent.click(await screen.findByRole("button", { name: "Need an account? Sign up" }));
    await screen.findByRole("button", { name: "Create account" });
    await fill("ada@example.test", "secret1");
    send();
    expect((await screen.findByRole("status")).textContent).toBe(
      "Account created. Check your email if confirmation is required.",
    );
    expect(password().value).toBe("");
    expect(fake.calls.find((c) => c.method === "session.signUp")?.params).toEqual(["ada@example.test", "secret1"]);
  });
});

describe("SignInPage", () => {
  it.each([
    ["its own window", true, ["window.close"]],
    ["the main window's route", false, []],
  ])("in %s keeps the password and shows no notice after a sign-in", async (_, closesWindow, closing) => {
    const fake = host({ "session.signIn": () => ({ error: null }), "window.close": () => null });
    render(<SignInPage closesWindow={closesWindow} />);
    expect((await screen.findByRole("heading")).textContent).toBe("Sign in");
    await fill("ada@example.test", "secret1");
    send();
    await waitFor(() => {
      expect(fake.calls.some((c) => c.method === "session.signIn")).toBe(true);
    });
    await waitFor(() => {
      expect(submitButton().textContent).toBe("Sign in");
    });
    expect(fake.calls.filter((c) => c.method === "window.close").map((c) => c.method)).toEqual(closing);
    expect(password().value).toBe("secret1");
    expect(screen.queryByRole("status")).toBeNull();
  });
});
