import type { Scene, SceneNode, TextNode } from "./format";

export interface ViewModelInstance {
  /** Sets a string property; false when the view model has no such property. */
  setString(property: string, value: string): boolean;
}

/** What a loaded scene lets its host change while it plays. */
export interface SceneInstance {
  /** The default instance of the scene's view model; null when the scene has none. */
  viewModel: ViewModelInstance | null;
  /** Sets the text of every run with this name; false when the scene has none. */
  setTextRun(name: string, text: string): boolean;
}

/** The text each text node shows, by node id. */
export type SceneTexts = Readonly<Record<string, string>>;

export function textNodes(nodes: readonly SceneNode[]): TextNode[] {
  return nodes.flatMap((node) => (node.kind === "text" ? [node] : textNodes(node.children ?? [])));
}

export function initialTexts(scene: Scene): SceneTexts {
  const texts: Record<string, string> = {};
  for (const node of textNodes(scene.nodes)) {
    texts[node.id] = (node.bind !== undefined ? scene.viewModel?.[node.bind] : undefined) ?? node.text;
  }
  return texts;
}

/** An instance whose changes reach the drawn texts through `update`. */
export function createSceneInstance(
  scene: Scene,
  update: (change: (texts: SceneTexts) => SceneTexts) => void,
): SceneInstance {
  const runs = textNodes(scene.nodes);
  const write = (targets: readonly TextNode[], text: string) => {
    update((texts) =>
      targets.every((node) => texts[node.id] === text)
        ? texts
        : { ...texts, ...Object.fromEntries(targets.map((node) => [node.id, text])) },
    );
  };
  const properties = scene.viewModel;
  return {
    viewModel: properties
      ? {
          setString: (property, value) => {
            if (!Object.hasOwn(properties, property)) return false;
            write(
              runs.filter((node) => node.bind === property),
              value,
            );
            return true;
          },
        }
      : null,
    setTextRun: (name, text) => {
      const targets = runs.filter((node) => node.run === name);
      write(targets, text);
      return targets.length > 0;
    },
  };
}
