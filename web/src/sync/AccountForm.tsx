import { useRef, useState, type SyntheticEvent } from "react";
import { FieldError, Form, Input, Label, TextField } from "react-aria-components";
import { call, reasonOf } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { Button } from "../ui/Button";
import type { FormMode, FormPlace } from "./methods";
import "./AccountForm.css";

interface Fields {
  mode: FormMode;
  email: string;
  password: string;
}

interface AccountFormProps {
  place: FormPlace;
  /** Heard after the service accepted a sign-up or sign-in. */
  onSuccess?: () => void;
}

/**
 * Signing up or in with an e-mail and a password. Every text and the rule that says
 * whether the form may be sent come from the core; the form keeps only what was typed.
 */
export function AccountForm({ place, onSuccess }: AccountFormProps) {
  const [fields, setFields] = useState<Fields>({ mode: "signIn", email: "", password: "" });
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  // Set at once, before the re-render: a second Enter must not send the form twice.
  const sending = useRef(false);
  const { data: view } = useCoreQuery("session.formView", [{ ...fields, place, busy }], []);

  if (!view) return null;

  const edit = (field: "email" | "password") => (value: string) => {
    setFields((current) => ({ ...current, [field]: value }));
  };

  const switchMode = () => {
    setFields((current) => ({ ...current, mode: current.mode === "signIn" ? "signUp" : "signIn" }));
    setError(null);
    setNotice(null);
  };

  const submit = async (event: SyntheticEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (sending.current) return;
    sending.current = true;
    try {
      // Asked afresh: the texts shown may lag the last keystroke.
      const sent = { ...fields };
      const check = await call("session.formView", { ...sent, place, busy: false });
      if (!check.canSubmit) return;
      setError(null);
      setNotice(null);
      setBusy(true);
      const method = sent.mode === "signUp" ? "session.signUp" : "session.signIn";
      const result = await call(method, sent.email, sent.password);
      if (result.error !== null) {
        setError(result.error);
        return;
      }
      if (place === "profile") {
        if (sent.mode === "signUp") setNotice(check.signUpNotice);
        setFields((current) => ({ ...current, password: "" }));
      }
      onSuccess?.();
    } catch (failure) {
      setError(reasonOf(failure));
    } finally {
      sending.current = false;
      setBusy(false);
    }
  };

  const signingUp = fields.mode === "signUp";
  return (
    <Form className="account-form" onSubmit={(event) => void submit(event)} data-testid={`account-form-${place}`}>
      {place === "signInPage" && <h1 className="account-form-heading">{view.heading}</h1>}
      <TextField
        className="account-field"
        type="email"
        name="email"
        isRequired
        autoComplete="username"
        value={fields.email}
        onChange={edit("email")}
      >
        <Label>Email</Label>
        <Input spellCheck={false} />
        <FieldError className="account-field-error" />
      </TextField>
      <TextField
        className="account-field"
        type="password"
        name="password"
        isRequired
        minLength={view.minPasswordLength}
        autoComplete={signingUp ? "new-password" : "current-password"}
        value={fields.password}
        onChange={edit("password")}
      >
        <Label>Password</Label>
        <Input />
        <FieldError className="account-field-error" />
      </TextField>
      {error !== null && (
        <p className="account-alert" role="alert">
          {error}
        </p>
      )}
      {notice !== null && (
        <p className="account-notice" role="status">
          {notice}
        </p>
      )}
      <div className="account-actions">
        <Button type="submit" variant="primary" isDisabled={busy}>
          {view.submitLabel}
        </Button>
        <Button type="button" variant="ghost" className="account-switch" onPress={switchMode}>
          {view.switchModeLabel}
        </Button>
      </div>
    </Form>
  );
}
