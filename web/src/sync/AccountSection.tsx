import { useState } from "react";
import { call, reasonOf, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import { Button } from "../ui/Button";
import { AccountForm } from "./AccountForm";

/** The live sync line, "Sync now" and "Sign out" of a signed-in account. */
function SignedIn({ email }: { email: string }) {
  const { data: sync } = useCoreQuery("sync.getState", [], ["sync"]);
  const [running, setRunning] = useState(false);
  const [leaving, setLeaving] = useState(false);

  const syncNow = () => {
    setRunning(true);
    call("sync.run")
      .catch(reportFailure)
      .finally(() => {
        setRunning(false);
      });
  };
  const signOut = () => {
    setLeaving(true);
    // A refused sign-out is not shown: the page changes only when the session does.
    call("session.signOut")
      .catch(reportFailure)
      .finally(() => {
        setLeaving(false);
      });
  };

  return (
    <div className="account-signed-in">
      <p className="account-who">
        Signed in as <span className="account-email">{email}</span>
      </p>
      {sync && (
        <p className={`sync-status ${sync.tone}`} role="status" data-testid="sync-status">
          {sync.text}
        </p>
      )}
      <div className="account-actions">
        <Button variant="primary" onPress={syncNow} isDisabled={running || sync?.status === "syncing"}>
          Sync now
        </Button>
        <Button onPress={signOut} isDisabled={leaving}>
          Sign out
        </Button>
      </div>
    </div>
  );
}

/** "Account & sync": what the session allows, re-read whenever it changes. */
export function AccountSection() {
  const { data: session, error } = useCoreQuery("session.getState", [], ["session"]);
  // A core that cannot reach accounts says why instead of loading for ever.
  const status = session?.status ?? (error ? "unavailable" : "loading");
  return (
    <section className="card account-section" aria-labelledby="account-section-heading" data-testid="account-section">
      <h4 id="account-section-heading">Account &amp; sync</h4>
      <p className="muted">
        Sign in to sync your tasks across devices. Everything keeps working offline whether you&apos;re signed in or
        not.
      </p>
      {status === "loading" && <p className="muted">Loading…</p>}
      {status === "unavailable" && error && (
        <p className="account-alert" role="alert">
          {reasonOf(error)}
        </p>
      )}
      {status === "signedIn" && <SignedIn email={session?.user?.email ?? ""} />}
      {status === "signedOut" && <AccountForm place="profile" />}
    </section>
  );
}
