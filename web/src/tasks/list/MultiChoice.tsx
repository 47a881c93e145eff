import { Check, ChevronDown, Search } from "lucide-react";
import { useState } from "react";
import {
  Button as AriaButton,
  Dialog,
  DialogTrigger,
  Input,
  ListBox,
  ListBoxItem,
  Popover,
  SearchField,
  type Selection,
} from "react-aria-components";
import { Button } from "../../ui/Button";

interface MultiChoiceProps {
  /** The list's name, for the trigger and the options. */
  label: string;
  /** What the trigger reads: the placeholder or the size of the selection. */
  summary: string;
  choices: readonly string[];
  selected: readonly string[];
  onChange: (selected: string[]) => void;
}

const folded = (text: string) => text.toLocaleLowerCase();

/** A button that opens a searchable list of names, any number of which may be chosen. */
export function MultiChoice({ label, summary, choices, selected, onChange }: MultiChoiceProps) {
  const [query, setQuery] = useState("");
  const shown = choices.filter((choice) => folded(choice).includes(folded(query.trim())));
  const chosen = new Set(selected.map(folded));
  return (
    <DialogTrigger
      onOpenChange={() => {
        setQuery("");
      }}
    >
      <AriaButton className={selected.length > 0 ? "multi-choice active" : "multi-choice"} aria-label={`${label}: ${summary}`}>
        <span>{summary}</span>
        <ChevronDown size={14} aria-hidden="true" />
      </AriaButton>
      <Popover className="multi-choice-popover" placement="bottom start" offset={6}>
        <Dialog className="multi-choice-dialog" aria-label={label}>
          <SearchField className="multi-choice-search" aria-label="Search options" value={query} onChange={setQuery}>
            <Search size={14} aria-hidden="true" />
            <Input placeholder="Search" />
          </SearchField>
          {shown.length === 0 ? (
            <div className="multi-choice-empty">
              <p className="multi-choice-empty-title">No results found</p>
              <p className="muted">Try a different search term.</p>
              {query !== "" && (
                <button
                  type="button"
                  className="link-button"
                  onClick={() => {
                    setQuery("");
                  }}
                >
                  Clear search
                </button>
              )}
            </div>
          ) : (
            <ListBox
              className="multi-choice-options"
              aria-label={label}
              selectionMode="multiple"
              items={shown.map((name) => ({ id: name, name }))}
              selectedKeys={shown.filter((name) => chosen.has(folded(name)))}
              onSelectionChange={(keys: Selection) => {
                // Names hidden by the search keep their place in the selection.
                const hidden = selected.filter((name) => !shown.some((s) => folded(s) === folded(name)));
                const picked = keys === "all" ? shown : shown.filter((name) => keys.has(name));
                onChange([...hidden, ...picked]);
              }}
            >
              {(option) => (
                <ListBoxItem className="multi-choice-option" textValue={option.name}>
                  {({ isSelected }) => (
                    <>
                      <span className="option-box" aria-hidden="true">
                        {isSelected && <Check size={12} strokeWidth={3} />}
                      </span>
                      {option.name}
                    </>
                  )}
                </ListBoxItem>
              )}
            </ListBox>
          )}
          <div className="multi-choice-footer">
            <Button
              variant="ghost"
              onPress={() => {
                onChange([]);
              }}
            >
              Reset
            </Button>
            <Button
              variant="ghost"
              onPress={() => {
                onChange([...choices]);
              }}
            >
              Select all
            </Button>
          </div>
        </Dialog>
      </Popover>
    </DialogTrigger>
  );
}
