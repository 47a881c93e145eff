import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { Avatar } from "./Avatar";

describe("Avatar", () => {
  it("falls back to the initials when the picture fails to load", () => {
    const { container } = render(<Avatar name="Coming Soon" url="morrowly://app/missing.png" />);
    const picture = container.querySelector("img");
    if (!picture) throw new Error("no picture shown");
    fireEvent.error(picture);
    expect(container.querySelector("img")).toBeNull();
    expect(screen.getByText("CS")).toBeTruthy();
  });
});
