import type { KeyboardEvent } from "react";
import type { Composer } from "./useComposer";

interface CategoryPopoverProps {
  composer: Composer;
  onApply: (value: string) => Promise<void>;
}

/** Completion of the category being typed in the command bar, with a field of its own. */
export function CategoryPopover({ composer, onApply }: CategoryPopoverProps) {
  const { options, highlighted, entry } = composer;
  const chosen = () => options[highlighted] ?? options[0];

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const option = chosen();
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      composer.moveHighlight(event.key === "ArrowDown" ? 1 : -1);
    } else if (event.key === "Tab" && option) {
      event.preventDefault();
      composer.setEntry(option.value);
    } else if (event.key === "Enter" && option) {
      event.preventDefault();
      void onApply(option.value);
    }
  };

  return (
    <div className="category-popover" data-testid="category-popover">
      <p className="category-popover-label" id="category-popover-label">
        Category
      </p>
      <input
        className="category-popover-entry"
        type="text"
        value={entry}
        placeholder="Type category..."
        aria-label="Category"
        autoComplete="off"
        spellCheck={false}
        onChange={(event) => {
          composer.setEntry(event.target.value);
        }}
        onKeyDown={onKeyDown}
      />
      {options.length === 0 ? (
        <p className="category-popover-empty">Start typing a category value.</p>
      ) : (
        <ul className="category-popover-options" role="listbox" aria-labelledby="category-popover-label">
          {options.map((option, index) => (
            <li
              key={option.value + String(option.isNew)}
              role="option"
              aria-selected={index === highlighted}
              className="category-popover-option"
              onPointerEnter={() => {
                composer.setHighlighted(index);
              }}
              onMouseDown={(event) => {
                // Keeps the focus in the field the person is typing in.
                event.preventDefault();
              }}
              onClick={() => {
                void onApply(option.value);
              }}
            >
              <span>{option.label}</span>
              {option.isNew && <span className="category-popover-new">New Category</span>}
            </li>
          ))}
        </ul>
      )}
      <p className="category-popover-help">Arrow keys to navigate, Tab to autocomplete, Enter to apply.</p>
    </div>
  );
}
