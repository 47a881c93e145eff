import { useRef, useState } from "react";
import { call, reportFailure } from "../../bridge/client";
import type { EditorForm, EditorView } from "./types";

export interface EditorFormState {
  form: EditorForm;
  view: EditorView;
  /** Changes the form at once and asks the core what the change shows. */
  update: (patch: Partial<EditorForm>) => void;
  /** Takes over the core's reading of "Every", as the field does when it loses the focus. */
  settleInterval: () => void;
  /** Starts again from `form`, as "1 More" does. */
  reset: (form: EditorForm) => void;
}

/**
 * The form as typed, kept in the face so every keystroke draws at once; the
 * core answers with what the form shows and its own corrections, which are
 * taken over only when no later change has been made meanwhile.
 */
export function useEditorForm(initial: EditorView): EditorFormState {
  const [form, setForm] = useState<EditorForm>(initial.form);
  const [view, setView] = useState<EditorView>(initial);
  const current = useRef<EditorForm>(initial.form);
  const ticket = useRef(0);

  const show = (next: EditorForm) => {
    current.current = next;
    setForm(next);
  };

  const ask = (next: EditorForm, before: EditorForm | null, adoptInterval: boolean) => {
    const mine = ++ticket.current;
    call("tasks.editorView", next, before)
      .then((answer) => {
        if (mine !== ticket.current) return;
        setView(answer);
        // Only an empty weekday list is filled in; days the person chose stay as chosen.
        const filled = next.weekdays.length === 0 && answer.form.weekdays.length > 0;
        if (filled || adoptInterval) {
          show({
            ...next,
            weekdays: answer.form.weekdays,
            interval: adoptInterval ? answer.form.interval : next.interval,
          });
        }
      })
      .catch(reportFailure);
  };

  return {
    form,
    view,
    update: (patch) => {
      const before = current.current;
      const next = { ...before, ...patch };
      show(next);
      ask(next, before, false);
    },
    settleInterval: () => {
      ask(current.current, current.current, true);
    },
    reset: (fresh) => {
      show(fresh);
      ask(fresh, null, false);
    },
  };
}
