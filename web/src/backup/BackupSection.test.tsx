import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeHost, removeFakeHost } from "../bridge/fakeHost";
import { BackupSection } from "./BackupSection";

afterEach(() => {
  removeFakeHost();
});

const status = () => screen.getByTestId("backup-status");

describe("BackupSection", () => {
  it("opens the restore chooser only after confirming, and shows the core's sentence or refusal", async () => {
    const host = installFakeHost({
      "backup.chooseAndRestore": () => {
        throw new Error("Nothing was restored: the file is not valid JSON");
      },
      "backup.chooseAndExport": () => ({ cancelled: false, message: "Exported all data to a.json." }),
    });
    render(<BackupSection />);
    fireEvent.click(screen.getByRole("button", { name: "Restore from file…" }));
    expect(host.calls.some((c) => c.method === "backup.chooseAndRestore")).toBe(false);
    expect(screen.getByRole("group", { name: "Confirm restoring from a file" }).textContent).toContain(
      "kept first in a dated copy",
    );
    fireEvent.click(screen.getByRole("button", { name: "Choose file and restore" }));
    await waitFor(() => {
      expect(status().textContent).toContain("Nothing was restored: the file is not valid JSON");
    });
    expect(status().getAttribute("role")).toBe("alert");

    fireEvent.click(screen.getByRole("button", { name: "Export all data" }));
    await waitFor(() => {
      expect(status().textContent).toBe("Exported all data to a.json.");
    });
    expect(status().getAttribute("role")).toBe("status");
  });
});
