import type { StorageStatus } from "./types";

/** The app as a whole; merged into the bridge's `Methods`. */
export interface AppMethods {
  "app.getVersion": { params: []; result: string };
  "app.storageStatus": { params: []; result: StorageStatus };
}
