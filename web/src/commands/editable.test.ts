import { describe, expect, it } from "vitest";
import { isEditableTarget } from "./editable";

function build(html: string): Element {
  const host = document.createElement("div");
  host.innerHTML = html;
  const target = host.querySelector("[data-target]");
  if (!target) throw new Error("fixture has no [data-target]");
  return target;
}

describe("isEditableTarget", () => {
  it.each([
    ["text input", `<input data-target>`, true],
    ["search input", `<input type="search" data-target>`, true],
    ["number input", `<input type="number" data-target>`, true],
    ["password input", `<input type="password" data-target>`, true],
    ["checkbox", `<input type="checkbox" data-target>`, false],
    ["range slider", `<input type="range" data-target>`, false],
    ["submit input", `<input type="submit" data-target>`, false],
    ["text area", `<textarea data-target></textarea>`, true],
    ["selection list", `<select data-target></select>`, true],
    ["editable content", `<div contenteditable data-target></div>`, true],
    ["inside editable content", `<div contenteditable="true"><b data-target>x</b></div>`, true],
    ["non-editable island in editable content", `<div contenteditable><span contenteditable="false"><i data-target>x</i></span></div>`, false],
    ["plain element", `<div data-target></div>`, false],
    ["button", `<button data-target></button>`, false],
  ])("%s → %s", (_name, html, expected) => {
    expect(isEditableTarget(build(html))).toBe(expected);
  });

  it("treats non-elements as not editable", () => {
    expect(isEditableTarget(null)).toBe(false);
    expect(isEditableTarget(window)).toBe(false);
    expect(isEditableTarget(document)).toBe(false);
  });
});
