import { useId, useState } from "react";
import { Input, Label, TextField } from "react-aria-components";
import { call, callQuietly, reportFailure } from "../bridge/client";
import { Button } from "../ui/Button";
import type { ClassesView, ClassFormFields, ClassFormItem } from "./types";

interface Props {
  item: ClassFormItem;
  placeholders: ClassesView["placeholders"];
  saveLabel: string;
}

/** One class task's form: its fields as typed until saved, its status, and its two actions. */
export function ClassTaskForm({ item, placeholders, saveLabel }: Props) {
  const [fields, setFields] = useState<ClassFormFields>(item.fields);
  const [refused, setRefused] = useState(false);
  const dueId = useId();
  const edit = (name: keyof ClassFormFields) => (value: string) => {
    setRefused(false);
    setFields((current) => ({ ...current, [name]: value }));
  };
  const text = (name: Exclude<keyof ClassFormFields, "due">, label: string, placeholder: string) => (
    <TextField className="class-field" value={fields[name]} onChange={edit(name)} isInvalid={name === "title" && refused}>
      <Label>{label}</Label>
      <Input placeholder={placeholder} autoComplete="off" />
    </TextField>
  );
  const save = () => {
    call("classes.save", item.id, fields).then(({ saved }) => {
      // A blank title saves nothing: the field says so and keeps what was typed.
      setRefused(!saved);
    }, reportFailure);
  };

  return (
    <form
      className="class-form card"
      aria-label={item.fields.title}
      data-testid={`class-form-${item.id}`}
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <div className="class-form-fields">
        {text("title", "Title", placeholders.title)}
        {text("course", "Course", placeholders.course)}
        <div className="class-field due">
          <label htmlFor={dueId}>Due</label>
          <input
            id={dueId}
            type="datetime-local"
            value={fields.due}
            onChange={(event) => {
              edit("due")(event.target.value);
            }}
          />
        </div>
        {text("location", "Location", placeholders.location)}
        {text("grade", "Grade", placeholders.grade)}
      </div>
      <div className="class-form-footer">
        <p className={item.done ? "class-status done" : "class-status"}>{item.statusText}</p>
        <div className="class-form-actions">
          <Button
            onPress={() => {
              callQuietly("tasks.toggleTask", item.id).catch(reportFailure);
            }}
          >
            {item.toggleLabel}
          </Button>
          <Button variant="primary" type="submit">
            {saveLabel}
          </Button>
        </div>
      </div>
    </form>
  );
}
