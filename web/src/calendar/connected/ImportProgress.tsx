import "./icsImport.css";

/** The determinate bar of a running import; empty until the core reports the first bytes. */
export function ImportProgress({ share, testId }: { share: number | null; testId: string }) {
  const percent = Math.round((share ?? 0) * 100);
  return (
    <div
      className="ics-progress"
      role="progressbar"
      aria-label="Import progress"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={percent}
      data-testid={testId}
    >
      <div className="ics-progress-fill" style={{ width: `${percent}%` }} />
    </div>
  );
}
