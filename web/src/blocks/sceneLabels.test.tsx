import { render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DayTransitionView } from "./DayTransitionView";
import type { Scene, TextNode } from "./scene/format";
import { quietCancelledAnimations } from "./scene/quietCancelledAnimations";
import { ScenePlayer } from "./scene/ScenePlayer";
import { showLabels } from "./sceneLabels";

const text = (id: string, run: string, bind?: string): TextNode => ({
  kind: "text",
  id,
  run,
  ...(bind ? { bind } : {}),
  text: `${id} as drawn`,
  x: 0,
  y: 0,
  width: 100,
  height: 20,
  fontSize: 10,
  fontWeight: 400,
  color: "ink",
});

const sceneWith = (nodes: TextNode[], viewModel?: Record<string, string>): Scene => ({
  artboard: { width: 100, height: 100 },
  palettes: { light: { ink: "#000" }, dark: { ink: "#fff" } },
  nodes,
  timelines: {},
  stateMachines: {},
  ...(viewModel ? { viewModel } : {}),
});

const drawnTexts = (container: HTMLElement) =>
  Object.fromEntries(
    [...container.querySelectorAll<HTMLElement>(".scene-text")].map((node) => [
      node.dataset.node ?? "",
      node.textContent,
    ]),
  );

afterEach(() => {
  document.documentElement.classList.remove("dark");
});

describe("showing the labels in a scene", () => {
  it.each<[string, Scene, Record<string, string>]>([
    [
      "through the view model",
      sceneWith([text("a", "One", "beforeLabel"), text("b", "Two", "afterLabel")], { beforeLabel: "", afterLabel: "" }),
      { a: "Morning", b: "All Day" },
    ],
    [
      "in text runs, when the scene has no view model",
      sceneWith([text("a", "before.abel"), text("b", "AfterText")]),
      { a: "Morning", b: "All Day" },
    ],
    [
      "nowhere, when the scene has neither: it keeps what it draws",
      sceneWith([text("a", "Title", "title")], { title: "Hello" }),
      { a: "Hello" },
    ],
  ])("%s", (_case, scene, expected) => {
    const { container } = render(
      <ScenePlayer
        scene={scene}
        stateMachine="State Machine 1"
        theme="light"
        onLoad={(instance) => {
          showLabels(instance, "Morning", "All Day");
        }}
      />,
    );
    expect(drawnTexts(container)).toEqual(expected);
  });
});

describe("DayTransitionView", () => {
  it("starts the scene's machine with both labels, in the page's theme, and stops it when taken down", () => {
    document.documentElement.classList.add("dark");
    const animate = quietCancelledAnimations();
    const { container, unmount } = render(<DayTransitionView from="Deep Work" to="All Day" />);

    expect(drawnTexts(container)).toEqual({ before: "Deep Work", after: "All Day" });
    const label = container.querySelector<HTMLElement>('[data-node="after"]');
    expect(label?.style.color).toBe("#f8fafc");

    const started = animate.mock.results.map((result) => result.value as Animation);
    expect(started.length).toBeGreaterThan(0);
    expect(started.every((animation) => animation.playState === "running")).toBe(true);
    unmount();
    expect(started.every((animation) => animation.playState === "idle")).toBe(true);
  });
});
