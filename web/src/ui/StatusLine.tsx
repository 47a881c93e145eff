/** A short message of the core's, coloured by its tone ("success", "error", "info"). */
export interface Status {
  tone: string;
  text: string;
}

/** The status of the last action, announced: an error at once, the rest politely. */
export function StatusLine({ status, testId }: { status: Status | null; testId?: string }) {
  return (
    <p
      className={status ? `status-line tone-${status.tone}` : "status-line"}
      role={status?.tone === "error" ? "alert" : "status"}
      data-testid={testId}
    >
      {status?.text ?? ""}
    </p>
  );
}
