import type { IcsStatus } from "./methods";
import "./icsImport.css";

/** The status of the last action, announced: an error at once, the rest politely. */
export function IcsStatusLine({ status, testId }: { status: IcsStatus | null; testId: string }) {
  return (
    <p
      className={`ics-status${status ? ` tone-${status.tone}` : ""}`}
      role={status?.tone === "error" ? "alert" : "status"}
      data-testid={testId}
    >
      {status?.text ?? ""}
    </p>
  );
}
