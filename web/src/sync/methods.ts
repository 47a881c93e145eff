/** Where the session stands: "loading" until the backend client first answers. */
export type SessionStatus = "loading" | "signedIn" | "signedOut";

export interface SessionState {
  status: SessionStatus;
  /** The backend's user record; the page shows its e-mail. */
  user: { id: string; email?: string } | null;
  /** The session without its tokens. */
  session: Record<string, unknown> | null;
}

export interface SyncState {
  status: "idle" | "offline" | "syncing" | "synced" | "error";
  text: string;
  tone: "muted" | "success" | "danger";
}

export type FormMode = "signIn" | "signUp";
/** The profile page's form or the sign-in page's: their texts differ a little. */
export type FormPlace = "profile" | "signInPage";

export interface FormState {
  mode: FormMode;
  place: FormPlace;
  busy: boolean;
  email: string;
  password: string;
}

export interface FormView {
  heading: string;
  submitLabel: string;
  switchModeLabel: string;
  canSubmit: boolean;
  minPasswordLength: number;
  signUpNotice: string;
}

/** The account and the task sync; merged into the bridge's `Methods`. */
export interface SyncMethods {
  "session.getState": { params: []; result: SessionState };
  /** `error` is the service's message, or null on success. */
  "session.signUp": { params: [email: string, password: string]; result: { error: string | null } };
  "session.signIn": { params: [email: string, password: string]; result: { error: string | null } };
  "session.signOut": { params: []; result: SessionState };
  "session.formView": { params: [form: FormState]; result: FormView };
  "sync.getState": { params: []; result: SyncState };
  /** Answers once the run it started, or the one under way, has ended. */
  "sync.run": { params: []; result: SyncState };
  /** The label of the window the page is shown in ("main", or "sign-in" for the sign-in window). */
  "window.getLabel": { params: []; result: string };
  "window.close": { params: []; result: null };
}
