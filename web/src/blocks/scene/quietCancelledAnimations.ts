// Test support for happy-dom, whose cancelled animations reject `finished`
// without marking it handled as browsers do; each one would fail the run.
import { vi } from "vitest";

type Animate = (this: Element, ...args: Parameters<Element["animate"]>) => Animation;

/** Spies on `Element.animate`, letting the engine animate as before. */
export function quietCancelledAnimations() {
  const engine = Object.getOwnPropertyDescriptor(Element.prototype, "animate")?.value as Animate;
  return vi.spyOn(Element.prototype, "animate").mockImplementation(function (this: Element, ...args) {
    const animation = engine.apply(this, args);
    animation.finished.catch(() => undefined);
    return animation;
  });
}
