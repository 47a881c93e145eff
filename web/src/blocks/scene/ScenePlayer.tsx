import { useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { coverLayout, type CoverLayout } from "./cover";
import type { Paint, Scene, SceneNode, ThemeName } from "./format";
import { createSceneInstance, initialTexts, type SceneInstance, type SceneTexts } from "./sceneInstance";
import { planMachine, transformOf } from "./timeline";
import "./ScenePlayer.css";

interface ScenePlayerProps {
  scene: Scene;
  /** The state machine started as soon as the scene is drawn. */
  stateMachine: string;
  theme: ThemeName;
  /** Hands over the scene's instance before the first frame is painted. */
  onLoad: (instance: SceneInstance) => void;
}

interface NodeViewProps {
  node: SceneNode;
  paints: Readonly<Record<string, Paint>>;
  texts: SceneTexts;
}

function NodeView({ node, paints, texts }: NodeViewProps) {
  const paint = (key: string) => paints[key] ?? "none";
  // Where the node rests; a playing machine's animations stand in front of it.
  const placed: CSSProperties = {
    left: node.x,
    top: node.y,
    width: node.width,
    height: node.height,
    transform: transformOf(node),
    opacity: node.rest?.opacity ?? 1,
  };
  if (node.kind === "text") {
    const style: CSSProperties = {
      ...placed,
      fontSize: node.fontSize,
      fontWeight: node.fontWeight,
      color: paint(node.color),
    };
    return (
      <div className="scene-text" data-node={node.id} style={style}>
        <span>{texts[node.id]}</span>
      </div>
    );
  }
  const style: CSSProperties = { ...placed, background: paint(node.fill), borderRadius: node.round ? "50%" : 0 };
  return (
    <div className="scene-box" data-node={node.id} style={style}>
      {node.children?.map((child) => (
        <NodeView key={child.id} node={child} paints={paints} texts={texts} />
      ))}
    </div>
  );
}

/**
 * Draws a scene to cover its container and plays one state machine as the
 * engine's own animations of transforms and opacity.
 */
export function ScenePlayer({ scene, stateMachine, theme, onLoad }: ScenePlayerProps) {
  const viewRef = useRef<HTMLDivElement>(null);
  const [layout, setLayout] = useState<CoverLayout>({ scale: 0, x: 0, y: 0 });
  const [texts, setTexts] = useState(() => initialTexts(scene));
  const instance = useMemo(() => createSceneInstance(scene, setTexts), [scene]);
  const plan = useMemo(() => planMachine(scene, stateMachine), [scene, stateMachine]);

  useLayoutEffect(() => {
    onLoad(instance);
  }, [instance, onLoad]);

  useLayoutEffect(() => {
    const view = viewRef.current;
    if (!view) return;
    // The observer reports the first size too, before that frame is painted.
    const observer = new ResizeObserver(() => {
      setLayout(coverLayout({ width: view.clientWidth, height: view.clientHeight }, scene.artboard));
    });
    observer.observe(view);
    return () => {
      observer.disconnect();
    };
  }, [scene]);

  useLayoutEffect(() => {
    const view = viewRef.current;
    if (!view || !plan) return;
    const elements = new Map(
      [...view.querySelectorAll<HTMLElement>("[data-node]")].map((element) => [element.dataset.node, element]),
    );
    // Started before the first paint, so no frame shows a node at rest first.
    const animations = plan.channels.flatMap(({ node, frames }) => {
      const element = elements.get(node);
      return element ? [element.animate(frames, { duration: plan.duration, fill: "both" })] : [];
    });
    return () => {
      for (const animation of animations) animation.cancel();
    };
  }, [plan]);

  const stage: CSSProperties = {
    width: scene.artboard.width,
    height: scene.artboard.height,
    transform: `translate(${layout.x}px, ${layout.y}px) scale(${layout.scale})`,
  };
  return (
    <div ref={viewRef} className="scene-view">
      <div className="scene-stage" style={stage}>
        {scene.nodes.map((node) => (
          <NodeView key={node.id} node={node} paints={scene.palettes[theme]} texts={texts} />
        ))}
      </div>
    </div>
  );
}
