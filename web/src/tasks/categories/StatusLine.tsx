import type { Status } from "./types";

/** A short message of the core's, coloured by its tone; announced as it changes. */
export function StatusLine({ status }: { status: Status | null }) {
  return (
    <p className={status ? `status-line tone-${status.tone}` : "status-line"} role="status">
      {status?.text}
    </p>
  );
}
