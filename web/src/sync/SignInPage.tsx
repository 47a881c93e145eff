import { callQuietly, reportFailure } from "../bridge/client";
import { AccountForm } from "./AccountForm";
import "./SignInPage.css";

interface SignInPageProps {
  /** True in the window labelled "sign-in": it has served its purpose once the account is in. */
  closesWindow?: boolean;
}

/** The account form alone, in a card on the sunken background. */
export function SignInPage({ closesWindow = false }: SignInPageProps) {
  const done = () => {
    if (closesWindow) callQuietly("window.close").catch(reportFailure);
  };
  return (
    <main className={closesWindow ? "sign-in-page whole-window" : "sign-in-page"} data-testid="screen-sign-in">
      <div className="card sign-in-card">
        <AccountForm place="signInPage" onSuccess={done} />
      </div>
    </main>
  );
}
