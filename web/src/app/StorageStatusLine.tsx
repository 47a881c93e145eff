import { DatabaseZap, Info, X } from "lucide-react";
import { useId, useState } from "react";
import { shownNotices, useStorageStatus } from "./storageStatus";
import "./StorageStatusLine.css";

/**
 * A line above the screen while changes cannot be stored, and the notices
 * about the person's data, each until it is dismissed.
 */
export function StorageStatusLine() {
  const status = useStorageStatus();
  const idPrefix = useId();
  const [dismissed, setDismissed] = useState<ReadonlySet<string>>(() => new Set());
  const notices = shownNotices(status?.notices ?? [], dismissed);

  return (
    <div className="storage-status" data-testid="storage-status">
      {status && !status.ok && (
        <p className="storage-problem" role="alert" aria-label="Storage unavailable">
          <DatabaseZap size={16} aria-hidden="true" className="storage-icon" />
          <span>
            <strong>Storage unavailable:</strong> changes are kept in memory only. {status.problem}
          </span>
        </p>
      )}
      {/* Present before any notice arrives, so screen readers hear the first one. */}
      <div role="status" aria-label="Storage notices">
        {notices.length > 0 && (
          <ul className="storage-notices">
            {notices.map(({ key, text }, index) => (
              <li key={key} className="storage-notice">
                <Info size={16} aria-hidden="true" className="storage-icon" />
                <span className="storage-notice-text" id={`${idPrefix}-${index}`}>
                  {text}
                </span>
                <button
                  type="button"
                  className="icon-button round storage-dismiss"
                  aria-label="Dismiss notice"
                  aria-describedby={`${idPrefix}-${index}`}
                  onClick={() => {
                    setDismissed((previous) => new Set(previous).add(key));
                  }}
                >
                  <X size={14} aria-hidden="true" />
                </button>
              </li>
            ))}
          </ul>
        )}
      </div>
    </div>
  );
}
