/** What an export or a restore answers once the chooser closes: the core's sentence. */
export type BackupAnswer = { cancelled: true } | { cancelled: false; message: string };

/** The profile page's backup methods; merged into the bridge's `Methods`. */
export interface BackupMethods {
  "backup.chooseAndExport": { params: []; result: BackupAnswer };
  "backup.chooseAndRestore": { params: []; result: BackupAnswer };
}
