import { CalendarDays, Trash2 } from "lucide-react";
import { useState } from "react";
import { call, reasonOf } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../../ui/Button";
import { StatusLine } from "../../ui/StatusLine";
import { ImportProgress } from "./ImportProgress";
import { useIcsImport } from "./useIcsImport";
import "./ConnectedCalendarsPage.css";

/** The settings page "connected-calendars": one-way import of calendar files, and removing every import. */
export function ConnectedCalendarsPage() {
  const { data: view } = useCoreQuery("ics.pageView", [], ["tasks", "calendarIntegrations"]);
  const { importing, progress, status, setStatus, run } = useIcsImport();
  const [confirming, setConfirming] = useState(false);

  const choose = () => {
    setConfirming(false);
    run(() => call("ics.chooseAndImport"));
  };
  const removeAll = () => {
    setConfirming(false);
    call("ics.removeAll").then(setStatus, (error: unknown) => {
      setStatus({ tone: "error", text: reasonOf(error) });
    });
  };
  const canRemove = (view?.canRemoveAll ?? false) && !importing;

  return (
    <section
      className="connected-calendars"
      aria-labelledby="connected-calendars-heading"
      data-testid="connected-calendars"
    >
      <h3 id="connected-calendars-heading">Connected Calendars</h3>
      <p className="muted">Import events from external calendars into Morrowly as read-only ICS items.</p>
      <p className="note">
        One-way import only. ICS events stay locked so schedules match the source file — re-import to refresh, or
        remove imports to clear them.
      </p>
      <div className="ics-import">
        <div className="ics-import-head">
          <span className="ics-import-icon" aria-hidden="true">
            <CalendarDays size={18} />
          </span>
          <div>
            <h4>ICS file import</h4>
            <p className="ics-count" data-testid="ics-count">
              {view?.countLine ?? ""}
            </p>
            {view?.lastImportLine ? (
              <p className="ics-last-import muted" data-testid="ics-last-import">
                {view.lastImportLine}
              </p>
            ) : null}
          </div>
        </div>
        <p className="ics-explainer">
          Upload a <code>.ics</code> export from your school portal, Google Calendar, Apple Calendar, or Outlook. Events
          import as the locked <span className="ics-kind">ICS</span> type.
        </p>
        <div className="action-row">
          <Button variant="primary" onPress={choose} isDisabled={importing} data-testid="ics-choose">
            <CalendarDays size={16} aria-hidden="true" />
            {importing ? "Importing…" : "Choose .ics file"}
          </Button>
          {canRemove && !confirming ? (
            <Button
              variant="danger"
              onPress={() => {
                setConfirming(true);
              }}
              data-testid="ics-remove-all"
            >
              <Trash2 size={16} aria-hidden="true" />
              Remove all ICS imports
            </Button>
          ) : null}
        </div>
        {canRemove && confirming ? (
          <div className="confirm-box" role="group" aria-label="Confirm removing every import" data-testid="ics-confirm">
            <p>Remove every imported ICS event from Morrowly? Re-import the file to bring them back.</p>
            <div className="action-row">
              <Button variant="danger" onPress={removeAll} data-testid="ics-remove-confirm">
                Remove all
              </Button>
              <Button
                onPress={() => {
                  setConfirming(false);
                }}
                data-testid="ics-remove-cancel"
              >
                Keep them
              </Button>
            </div>
          </div>
        ) : null}
        {importing ? <ImportProgress share={progress} testId="ics-progress" /> : null}
        <StatusLine status={status} testId="ics-status" />
      </div>
    </section>
  );
}
