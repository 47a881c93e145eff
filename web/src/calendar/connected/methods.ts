/** A status line of the connected-calendars page, as the core words it. */
export interface IcsStatus {
  tone: "success" | "error" | "info";
  text: string;
}

/** The page's texts, as the core words them. */
export interface IcsPageView {
  countLine: string;
  lastImportLine: string | null;
  canRemoveAll: boolean;
}

/** The connected-calendars page's core methods; merged into the bridge's `Methods`. */
export interface ConnectedCalendarsMethods {
  "ics.chooseAndImport": { params: []; result: IcsStatus | { cancelled: true } };
  "ics.importText": { params: [text: string]; result: IcsStatus };
  "ics.pageView": { params: []; result: IcsPageView };
  "ics.removeAll": { params: []; result: IcsStatus };
}
