import { ChevronDown } from "lucide-react";
import { Button, Label, ListBox, ListBoxItem, Popover, Select, SelectValue } from "react-aria-components";

// The option that means no selection. Names are text, so a number key can never be one.
const NONE = 0;

interface CategoryChoiceProps {
  choices: readonly string[];
  selected: string | null;
  onChoose: (name: string | null) => void;
}

/** "Edit category": the category names, after an option that selects none. */
export function CategoryChoice({ choices, selected, onChoose }: CategoryChoiceProps) {
  const items = [{ id: NONE, label: "Select category…" }, ...choices.map((name) => ({ id: name, label: name }))];
  return (
    <Select
      className="category-choice"
      value={selected ?? NONE}
      onChange={(key) => {
        if (key !== null) onChoose(typeof key === "string" ? key : null);
      }}
    >
      <Label className="category-field-label">Edit category</Label>
      <Button className="picker-input category-select-button">
        <SelectValue className="category-select-value" />
        <ChevronDown size={16} aria-hidden="true" />
      </Button>
      <Popover className="list-popover" placement="bottom start">
        <ListBox className="list-box" items={items}>
          {(item) => (
            <ListBoxItem className="list-option" id={item.id} textValue={item.label}>
              {item.label}
            </ListBoxItem>
          )}
        </ListBox>
      </Popover>
    </Select>
  );
}
