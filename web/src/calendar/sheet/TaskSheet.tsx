import { useEffect } from "react";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../../ui/Button";
import { BottomSheet } from "../../ui/sheet/BottomSheet";
import type { CalendarActions, SheetForm } from "../actions";
import type { TaskSheetView } from "../types";
import "./TaskSheet.css";

export interface TaskSheetProps {
  open: boolean;
  taskId: string;
  /** The list sheet opens tall; the time grid's opens at half height with the record shown. */
  form: SheetForm;
  /** The title as drawn, until the core's lines arrive. */
  fallbackTitle: string | undefined;
  actions: CalendarActions;
  onClose: () => void;
}

/** The task sheet of the calendar's views: the task's lines and what can be done with it. */
export function TaskSheet({ open, taskId, form, fallbackTitle, actions, onClose }: TaskSheetProps) {
  const query = useCoreQuery("calendar.taskSheet", [taskId], ["tasks"]);
  const sheet: TaskSheetView | null | undefined = query.data;
  const gone = query.data === null;
  useEffect(() => {
    // A task removed while its sheet is open takes the sheet with it.
    if (gone && open) onClose();
  }, [gone, open, onClose]);

  const then = (action: (id: string) => void) => () => {
    action(taskId);
    onClose();
  };
  const grid = form === "grid";
  return (
    <BottomSheet open={open} onClose={onClose} title={sheet?.title ?? fallbackTitle ?? "Task"} defaultSnap={grid ? "half" : "full"}>
      <div className="calendar-task-sheet" data-testid="calendar-task-sheet" data-form={form}>
        {sheet && (
          <>
            <p className="calendar-sheet-status">{sheet.statusLine}</p>
            {sheet.description && <p className="calendar-sheet-description">{sheet.description}</p>}
            {sheet.lines.length > 0 && (
              <ul className="calendar-sheet-lines">
                {sheet.lines.map((line) => (
                  <li key={line}>{line}</li>
                ))}
              </ul>
            )}
            {grid && (
              <section className="calendar-sheet-metadata" aria-labelledby="calendar-sheet-metadata-title">
                <h3 id="calendar-sheet-metadata-title">Metadata</h3>
                <pre tabIndex={0}>{sheet.metadata}</pre>
              </section>
            )}
          </>
        )}
        <div className="calendar-sheet-buttons">
          <Button variant="primary" onPress={then(actions.toggleTask)}>
            {grid ? (sheet?.toggleLabel ?? "Toggle done") : "Toggle done"}
          </Button>
          <Button onPress={then(actions.editTask)}>Edit</Button>
          {grid && (
            <Button variant="danger" onPress={then(actions.deleteTask)}>
              Delete
            </Button>
          )}
        </div>
      </div>
    </BottomSheet>
  );
}
