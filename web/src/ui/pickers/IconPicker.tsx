import { useState } from "react";
import { Button as AriaButton, Input, TextField } from "react-aria-components";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Button } from "../Button";
import { Tooltip } from "../Tooltip";
import { IconGlyph } from "./iconGlyphs";
import { iconSelection } from "./selection";
import "./pickers.css";

export interface IconPickerProps {
  /** The icon text: an identifier of the core's table, or a custom icon from stored data. */
  value: string;
  onChange: (id: string) => void;
  onClear: () => void;
}

function SelectionLine({ value }: { value: string }) {
  const table = useCoreQuery("categories.iconTable", [], []).data ?? [];
  const selection = iconSelection(value, table);
  return (
    <p className="icon-selection" data-testid="icon-selection">
      {selection.kind === "table" && (
        <>
          Selected: <IconGlyph icon={selection.entry.id} size={14} /> {selection.entry.label}
        </>
      )}
      {selection.kind === "custom" && <>Selected custom icon: {selection.text}</>}
      {selection.kind === "none" && "No icon selected."}
    </p>
  );
}

/** A searchable grid of the core's icons; the search is the core's. */
export function IconPicker({ value, onChange, onClear }: IconPickerProps) {
  const [query, setQuery] = useState("");
  const matches = useCoreQuery("categories.searchIcons", [query], []).data ?? [];
  return (
    <div className="icon-picker">
      <div className="icon-picker-row">
        <TextField className="icon-search" value={query} onChange={setQuery} aria-label="Search icons">
          <Input className="picker-input" placeholder="Search icons..." spellCheck={false} autoComplete="off" />
        </TextField>
        <Button variant="ghost" onPress={onClear}>
          Clear
        </Button>
      </div>
      <SelectionLine value={value} />
      <div className="icon-grid" data-testid="icon-grid">
        {matches.map((entry) => (
          <Tooltip key={entry.id} label={entry.label}>
            <AriaButton
              className="icon-choice"
              aria-label={`Use ${entry.label} icon`}
              aria-pressed={entry.id === value}
              onPress={() => {
                onChange(entry.id);
              }}
            >
              <IconGlyph icon={entry.id} size={18} />
              <span className="icon-choice-label">{entry.label}</span>
            </AriaButton>
          </Tooltip>
        ))}
      </div>
    </div>
  );
}
