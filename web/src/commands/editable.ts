// Inputs of these types take no typed text, so shortcuts keep working on them.
const NON_TEXT_INPUTS = new Set([
  "button",
  "checkbox",
  "color",
  "file",
  "hidden",
  "image",
  "radio",
  "range",
  "reset",
  "submit",
]);

function inEditableContent(element: Element): boolean {
  // The nearest element that says anything about editing decides.
  const holder = element.closest("[contenteditable]");
  return holder !== null && holder.getAttribute("contenteditable")?.toLowerCase() !== "false";
}

/** Whether a key or wheel event aimed at `target` belongs to text entry. */
export function isEditableTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement) return true;
  if (target instanceof HTMLInputElement) return !NON_TEXT_INPUTS.has(target.type);
  return inEditableContent(target);
}
