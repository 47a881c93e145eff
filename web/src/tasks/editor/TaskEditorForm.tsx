import { Flag, X } from "lucide-react";
import { useEffect, useRef, useState, type SyntheticEvent } from "react";
import { ToggleButton } from "react-aria-components";
import { callQuietly, reasonOf } from "../../bridge/client";
import { Button, IconButton } from "../../ui/Button";
import { DateTimeRow, SelectRow, SuggestRow, TextAreaRow, TextRow } from "./fields";
import { KindIcon } from "./kindIcons";
import type { EditorKind, EditorOpening, PriorityChoice, RepeatChoice } from "./types";
import { useEditorForm } from "./useEditorForm";
import { WeekdayGrid } from "./WeekdayGrid";

type FormOpening = Extract<EditorOpening, { mode: "create" | "edit" }>;

interface TaskEditorFormProps {
  opening: FormOpening;
  onClose: () => void;
}

/** Gives the title the focus one frame later, once the popup has drawn. */
function focusTitleIn(box: HTMLElement | null) {
  requestAnimationFrame(() => {
    box?.querySelector("input")?.focus();
  });
}

/** The task editor: every field of a task, shown as the kind needs it. */
export function TaskEditorForm({ opening, onClose }: TaskEditorFormProps) {
  const { texts, choices } = opening;
  const { form, view, update, settleInterval, reset } = useEditorForm(opening.view);
  const [refusal, setRefusal] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const titleBox = useRef<HTMLDivElement>(null);
  useEffect(() => {
    focusTitleIn(titleBox.current);
  }, []);
  const creating = opening.mode === "create";

  const save = async (again: boolean) => {
    if (saving) return;
    setSaving(true);
    try {
      await callQuietly("tasks.editorSave", form, opening.taskId);
      setRefusal(null);
      if (!again) {
        onClose();
        return;
      }
      reset({ ...opening.view.form, detailsOpen: form.detailsOpen });
      focusTitleIn(titleBox.current);
    } catch (error) {
      // The form stays as typed, with the core's reason above the buttons.
      setRefusal(reasonOf(error));
    } finally {
      setSaving(false);
    }
  };
  const submit = (event: SyntheticEvent) => {
    event.preventDefault();
    if (view.canSubmit) void save(false);
  };

  const message = view.message ?? refusal;
  const disabled = !view.canSubmit || saving;

  return (
    <form className="task-editor" onSubmit={submit} noValidate>
      <header className="editor-header">
        <div className="editor-heading">
          <p className="eyebrow">{texts.eyebrow}</p>
          <h2 className="editor-title">
            {texts.heading}
          </h2>
        </div>
        <IconButton label="Close" icon={X} round onPress={onClose} />
      </header>

      <section className="editor-section" aria-label="Basics">
        <h3 className="section-caption">Basics</h3>
        <div ref={titleBox}>
          <TextRow
            label="Title"
            value={form.title}
            onChange={(value) => {
              update({ title: value });
            }}
            placeholder="What needs doing?"
            isRequired
          />
        </div>
        <SelectRow
          label="Type"
          selected={form.kind}
          onChange={(kind) => {
            update({ kind: kind as EditorKind });
          }}
          items={choices.kinds.map((choice) => ({
            id: choice.value,
            label: choice.label,
            content: (
              <span className="kind-option">
                <KindIcon name={choice.icon} size={16} />
                <span>
                  <span className="kind-label">{choice.label}</span>
                  <span className="kind-text">{choice.pickerText}</span>
                </span>
              </span>
            ),
          }))}
        />
      </section>

      <section className="editor-section" aria-label="Schedule">
        <h3 className="section-caption">Schedule</h3>
        <div className="field-pair">
          <DateTimeRow
            label={view.dueLabel}
            value={form.dueText}
            onChange={(value) => {
              update({ dueText: value });
            }}
          />
          {view.showEnd && (
            <DateTimeRow
              label="End"
              value={form.endText}
              onChange={(value) => {
                update({ endText: value });
              }}
            />
          )}
        </div>
        {view.showSemesterEnd && (
          <DateTimeRow
            label="Semester ends"
            value={form.untilText}
            onChange={(value) => {
              update({ untilText: value });
            }}
          />
        )}
        {view.showRepeat && (
          <div className="field-pair">
            <SelectRow
              label="Repeats"
              selected={form.repeat}
              onChange={(repeat) => {
                update({ repeat: repeat as RepeatChoice });
              }}
              items={choices.repeats.map((choice) => ({ id: choice.value, label: choice.label }))}
            />
            <DateTimeRow
              label="Repeat until"
              value={form.untilText}
              onChange={(value) => {
                update({ untilText: value });
              }}
            />
          </div>
        )}
        {view.showEvery && (
          <div className="every-row">
            <TextRow
              className="every-field"
              label="Every"
              inputMode="numeric"
              value={String(form.interval)}
              onChange={(value) => {
                update({ interval: value });
              }}
              onBlur={settleInterval}
            />
            <span className="unit-word">{view.unitWord}</span>
          </div>
        )}
        {view.weekdaysCaption !== "" && (
          <WeekdayGrid
            caption={view.weekdaysCaption}
            days={choices.weekdays}
            chosen={form.weekdays}
            onChange={(weekdays) => {
              update({ weekdays });
            }}
          />
        )}
      </section>

      <section className="editor-section" aria-label="Options">
        <h3 className="section-caption">Options</h3>
        <div className="field-pair">
          <SelectRow
            label="Priority"
            selected={form.priority ?? "none"}
            onChange={(id) => {
              update({ priority: id === "none" ? null : (id as PriorityChoice) });
            }}
            items={choices.priorities.map((choice) => ({ id: choice.value ?? "none", label: choice.label }))}
          />
          <div className="field">
            <span className="field-label">Flags</span>
            <ToggleButton
              className="critical-toggle"
              isSelected={form.critical}
              onChange={(critical) => {
                update({ critical });
              }}
            >
              <Flag size={14} aria-hidden="true" />
              Critical
            </ToggleButton>
          </div>
        </div>
      </section>

      <Button
        className="details-pill"
        aria-expanded={form.detailsOpen}
        onPress={() => {
          update({ detailsOpen: !form.detailsOpen });
        }}
      >
        {form.detailsOpen ? "Hide details" : "More details"}
      </Button>
      {form.detailsOpen && (
        <section className="editor-section" aria-label="Details">
          <div className="field-pair">
            <SuggestRow
              label="Block"
              value={form.block}
              onChange={(block) => {
                update({ block });
              }}
              suggestions={choices.blocks}
              placeholder="Morning, Work, Home…"
            />
            <SuggestRow
              label="Category"
              value={form.category}
              onChange={(category) => {
                update({ category });
              }}
              suggestions={choices.categories}
              placeholder="School, Work, Health…"
            />
          </div>
          <TextRow
            label="Tags"
            value={form.tagsText}
            onChange={(tagsText) => {
              update({ tagsText });
            }}
            placeholder="Comma-separated (optional)"
          />
          <TextAreaRow
            label="Description"
            rows={3}
            value={form.description}
            onChange={(description) => {
              update({ description });
            }}
            placeholder="Short summary or context"
          />
          <TextAreaRow
            label="Notes"
            rows={4}
            value={form.notes}
            onChange={(notes) => {
              update({ notes });
            }}
            placeholder="Extra detail, links, reminders…"
          />
        </section>
      )}

      <footer className="editor-footer">
        {message !== null && (
          <p className="editor-message" role="alert">
            {message}
          </p>
        )}
        <div className="editor-buttons">
          <Button variant="primary" type="submit" isDisabled={disabled}>
            {texts.submitText}
          </Button>
          {creating && (
            <Button
              isDisabled={disabled}
              onPress={() => {
                void save(true);
              }}
            >
              1 More
            </Button>
          )}
          <Button variant="ghost" onPress={onClose}>
            Cancel
          </Button>
        </div>
      </footer>
    </form>
  );
}
