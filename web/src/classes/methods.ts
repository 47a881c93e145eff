import type { ClassesView, ClassFormFields } from "./types";

/** The classes page's core methods; merged into the bridge's `Methods`. */
export interface ClassesMethods {
  "classes.view": { params: []; result: ClassesView };
  "classes.save": { params: [taskId: string, form: ClassFormFields]; result: { saved: boolean } };
}
