export interface ClassEntry {
  id: string;
  title: string;
  location: string | null;
  timeText: string;
  grade: string | null;
}

export interface ScheduleColumn {
  label: string;
  entries: ClassEntry[];
  moreText: string | null;
  emptyText: string | null;
}

/** The fields of one class task's form, as typed; `due` is a local date-and-time value. */
export interface ClassFormFields {
  title: string;
  course: string;
  due: string;
  location: string;
  grade: string;
}

export interface ClassFormItem {
  id: string;
  done: boolean;
  fields: ClassFormFields;
  statusText: string;
  toggleLabel: string;
}

/** The classes page, as `classes.view` gives it. */
export interface ClassesView {
  heading: string;
  schedule: { title: string; badge: string; columns: ScheduleColumn[]; emptyText: string | null };
  forms: { title: string; items: ClassFormItem[]; emptyText: string | null };
  placeholders: { title: string; course: string; location: string; grade: string };
  saveLabel: string;
}
