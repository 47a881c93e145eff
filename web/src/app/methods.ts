import type { StorageStatus } from "./types";

/** The app as a whole; merged into the bridge's `Methods`. */
export interface AppMethods {
  "app.getVersion": { params: []; result: string };
  "app.storageStatus": { params: []; result: StorageStatus };
  /** The desktop's colour chooser; null when the person cancels. */
  "app.chooseColor": { params: [initial: string, title: string]; result: string | null };
}
