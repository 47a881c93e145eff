import { describe, expect, it } from "vitest";
import { hostEventAction, keyAction, wheelAction, type Action, type KeyInput } from "./actions";

describe("hostEventAction", () => {
  it.each<[string, unknown, Action | null]>([
    ["navigate", "home", { type: "go", path: "/" }],
    ["navigate", "tasks", { type: "go", path: "/tasks" }],
    ["navigate", "calendar", { type: "go", path: "/calendar" }],
    ["navigate", "blocks", { type: "go", path: "/blocks" }],
    ["navigate", "pomodoro", { type: "go", path: "/pomodoro" }],
    ["navigate", "help", { type: "go", path: "/help" }],
    ["navigate", "toolkit", { type: "go", path: "/toolkit" }],
    ["navigate", "profile", { type: "page-event", name: "mwy:open-profile" }],
    ["navigate", "settings", { type: "page-event", name: "mwy:open-settings" }],
    ["navigate", "nowhere", null],
    ["navigate", "toString", null],
    ["navigate", 3, null],
    ["navigate", null, null],
    ["menu-zoom", "in", { type: "zoom-in" }],
    ["menu-zoom", "out", { type: "zoom-out" }],
    ["menu-zoom", "reset", { type: "zoom-reset" }],
    ["menu-zoom", "IN", null],
    ["menu-zoom", { direction: "in" }, null],
    ["create-task", null, { type: "new-task" }],
    ["create-task", "anything", { type: "new-task" }],
    ["toggle-left-panel", null, { type: "toggle-left-panel" }],
    ["toggle-right-panel", null, { type: "toggle-right-panel" }],
    ["show-about", null, { type: "show-about" }],
    ["store-changed", { store: "settings", revision: 2 }, null],
  ])("%s %j", (name, payload, expected) => {
    expect(hostEventAction(name, payload)).toEqual(expected);
  });
});

const NONE = { ctrlKey: false, metaKey: false, shiftKey: false, altKey: false };
const ctrl = (key: string, extra: Partial<KeyInput> = {}): KeyInput => ({ ...NONE, ctrlKey: true, key, ...extra });
const cmd = (key: string, extra: Partial<KeyInput> = {}): KeyInput => ({ ...NONE, metaKey: true, key, ...extra });

const BROWSER = { inHost: false, editable: false };
const BROWSER_TYPING = { inHost: false, editable: true };
const HOST = { inHost: true, editable: false };
const HOST_TYPING = { inHost: true, editable: true };

describe("keyAction", () => {
  it.each<[string, KeyInput, typeof BROWSER, Action | null]>([
    ["Ctrl+= zooms in outside the host", ctrl("="), BROWSER, { type: "zoom-in" }],
    ["Cmd++ zooms in", cmd("+", { shiftKey: true }), BROWSER, { type: "zoom-in" }],
    ["Ctrl+- zooms out", ctrl("-"), BROWSER, { type: "zoom-out" }],
    ["Ctrl+_ zooms out", ctrl("_", { shiftKey: true }), BROWSER, { type: "zoom-out" }],
    ["Cmd+0 resets", cmd("0"), BROWSER, { type: "zoom-reset" }],
    ["zoom keys belong to the menu inside the host", ctrl("="), HOST, null],
    ["zoom reset belongs to the menu inside the host", ctrl("0"), HOST, null],
    ["zoom keys do nothing while typing", ctrl("-"), BROWSER_TYPING, null],
    ["= alone is typing", { ...NONE, key: "=" }, BROWSER, null],
    ["Ctrl+N opens a new task", ctrl("n"), HOST, { type: "new-task" }],
    ["Cmd+N with caps lock", cmd("N"), BROWSER, { type: "new-task" }],
    ["Mod+Shift+N does nothing", ctrl("N", { shiftKey: true }), HOST, null],
    ["Mod+Alt+N does nothing", cmd("n", { altKey: true }), HOST, null],
    ["Mod+N while typing does nothing", ctrl("n"), HOST_TYPING, null],
    ["Mod+\\ toggles the left panel", cmd("\\"), HOST, { type: "toggle-left-panel" }],
    ["Mod+\\ works while typing", ctrl("\\"), HOST_TYPING, { type: "toggle-left-panel" }],
    ["\\ alone is typing", { ...NONE, key: "\\" }, BROWSER, null],
    ["Escape closes layers", { ...NONE, key: "Escape" }, HOST, { type: "close-layers" }],
    ["Escape closes layers while typing", { ...NONE, key: "Escape" }, BROWSER_TYPING, { type: "close-layers" }],
    ["Mod+K focuses the command bar", cmd("k"), HOST, { type: "page-event", name: "mwy:focus-command-bar" }],
    ["Ctrl+K works while typing", ctrl("K"), HOST_TYPING, { type: "page-event", name: "mwy:focus-command-bar" }],
    ["Mod+Shift+K does nothing", ctrl("K", { shiftKey: true }), HOST, null],
    ["Mod+Alt+K does nothing", cmd("k", { altKey: true }), HOST, null],
    ["other Mod keys are left alone", ctrl("j"), BROWSER, null],
  ])("%s", (_name, event, context, expected) => {
    expect(keyAction(event, context)).toEqual(expected);
  });
});

describe("wheelAction", () => {
  it.each<[string, { ctrlKey: boolean; deltaY: number }, boolean, Action | null]>([
    ["Ctrl+wheel down zooms out", { ctrlKey: true, deltaY: 40 }, false, { type: "zoom-out" }],
    ["Ctrl+wheel up zooms in", { ctrlKey: true, deltaY: -40 }, false, { type: "zoom-in" }],
    ["no vertical delta zooms in", { ctrlKey: true, deltaY: 0 }, false, { type: "zoom-in" }],
    ["plain wheel scrolls", { ctrlKey: false, deltaY: 40 }, false, null],
    ["over text entry it scrolls", { ctrlKey: true, deltaY: 40 }, true, null],
  ])("%s", (_name, event, editable, expected) => {
    expect(wheelAction(event, editable)).toEqual(expected);
  });
});
