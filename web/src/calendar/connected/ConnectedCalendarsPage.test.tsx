import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { deferred, installFakeHost, removeFakeHost } from "../../bridge/fakeHost";
import { ConnectedCalendarsPage } from "./ConnectedCalendarsPage";
import { IcsDropTarget } from "./IcsDropTarget";
import type { IcsStatus } from "./methods";

afterEach(() => {
  removeFakeHost();
});

const WITH_IMPORTS = { countLine: "3 read-only ICS events in Morrowly", lastImportLine: null, canRemoveAll: true };
const status = () => screen.getByTestId("ics-status");

describe("ConnectedCalendarsPage", () => {
  it("shows the import running with the core's progress, then its status by tone", async () => {
    const answer = deferred<IcsStatus>();
    const host = installFakeHost({
      "ics.pageView": () => WITH_IMPORTS,
      "ics.chooseAndImport": () => answer.promise,
    });
    render(<ConnectedCalendarsPage />);
    await screen.findByText("3 read-only ICS events in Morrowly");
    fireEvent.click(screen.getByRole("button", { name: "Choose .ics file" }));

    const button = await screen.findByRole("button", { name: "Importing…" });
    expect(button.hasAttribute("disabled")).toBe(true);
    // No way to remove what an import is adding to.
    expect(screen.queryByRole("button", { name: "Remove all ICS imports" })).toBeNull();
    act(() => {
      host.emit("ics-import-progress", { read: 250, total: 1000 });
    });
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("25");

    answer.resolve({ tone: "error", text: "No valid events found in that file." });
    await waitFor(() => {
      expect(status().textContent).toBe("No valid events found in that file.");
    });
    expect(status().getAttribute("role")).toBe("alert");
    expect(status().className).toContain("tone-error");
    expect(screen.queryByRole("progressbar")).toBeNull();
    expect(screen.getByRole("button", { name: "Choose .ics file" })).toBeTruthy();
  });

  it("removes every import only after the second, confirming press, and a cancelled choice says nothing", async () => {
    const host = installFakeHost({
      "ics.pageView": () => WITH_IMPORTS,
      "ics.chooseAndImport": () => ({ cancelled: true }),
      "ics.removeAll": () => ({ tone: "success", text: "Removed 3 imported ICS events." }),
    });
    render(<ConnectedCalendarsPage />);
    fireEvent.click(await screen.findByRole("button", { name: "Remove all ICS imports" }));
    expect(host.calls.some((c) => c.method === "ics.removeAll")).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Keep them" }));
    fireEvent.click(screen.getByRole("button", { name: "Remove all ICS imports" }));
    fireEvent.click(screen.getByRole("button", { name: "Remove all" }));
    await waitFor(() => {
      expect(status().textContent).toBe("Removed 3 imported ICS events.");
    });
    expect(status().getAttribute("role")).toBe("status");

    fireEvent.click(screen.getByRole("button", { name: "Choose .ics file" }));
    await screen.findByRole("button", { name: "Choose .ics file" });
    expect(status().textContent).toBe("Removed 3 imported ICS events.");
  });
});

describe("IcsDropTarget", () => {
  const drop = (file: File) => {
    const event = new Event("drop", { bubbles: true, cancelable: true });
    Object.defineProperty(event, "dataTransfer", { value: { types: ["Files"], files: [file] } });
    window.dispatchEvent(event);
    return event;
  };

  it("imports a dropped calendar file, ignores other files and keeps the page from opening either", async () => {
    const host = installFakeHost({
      "ics.importText": (text) => ({ tone: "success", text: `Read ${text.length} characters.` }),
    });
    render(<IcsDropTarget />);
    expect(drop(new File(["a picture"], "photo.png", { type: "image/png" })).defaultPrevented).toBe(true);
    expect(screen.queryByTestId("ics-drop-toast")).toBeNull();

    expect(drop(new File(["BEGIN:VEVENT"], "team.ics")).defaultPrevented).toBe(true);
    await waitFor(() => {
      expect(screen.getByTestId("ics-drop-status").textContent).toBe("Read 12 characters.");
    });
    expect(host.calls).toEqual([{ method: "ics.importText", params: ["BEGIN:VEVENT"] }]);
  });
});
