import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import {
  Button,
  ComboBox,
  Input,
  Label,
  ListBox,
  ListBoxItem,
  Popover,
  Select,
  SelectValue,
  TextArea,
  TextField,
} from "react-aria-components";

interface TextProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  isRequired?: boolean;
  onBlur?: () => void;
  inputMode?: "numeric" | "text";
  className?: string;
}

/** A labelled single-line field; Enter in it submits the form. */
export function TextRow({
  label,
  value,
  onChange,
  placeholder = "",
  isRequired = false,
  onBlur = () => undefined,
  inputMode = "text",
  className = "",
}: TextProps) {
  return (
    <TextField
      className={`field ${className}`}
      value={value}
      onChange={onChange}
      isRequired={isRequired}
      onBlur={onBlur}
      inputMode={inputMode}
    >
      <Label className="field-label">{label}</Label>
      <Input className="field-input" placeholder={placeholder} />
    </TextField>
  );
}

/** A date-time field: the date-time field's text (yyyy-MM-ddTHH:mm) or a typed date the core reads. */
export function DateTimeRow({ label, value, onChange }: TextProps) {
  return <TextRow label={label} value={value} onChange={onChange} placeholder="yyyy-mm-ddThh:mm" />;
}

export function TextAreaRow({ label, value, onChange, placeholder = "", rows }: TextProps & { rows: number }) {
  return (
    <TextField className="field" value={value} onChange={onChange}>
      <Label className="field-label">{label}</Label>
      <TextArea className="field-input field-area" placeholder={placeholder} rows={rows} />
    </TextField>
  );
}

export interface SelectItem {
  id: string;
  label: string;
  content?: ReactNode;
}

interface SelectProps {
  label: string;
  items: SelectItem[];
  selected: string;
  onChange: (id: string) => void;
}

/** A labelled choice; its list draws above the popup. */
export function SelectRow({ label, items, selected, onChange }: SelectProps) {
  return (
    <Select
      className="field"
      value={selected}
      onChange={(key) => {
        if (key !== null) onChange(String(key));
      }}
    >
      <Label className="field-label">{label}</Label>
      <Button className="field-input select-button">
        <SelectValue className="select-value" />
        <ChevronDown size={16} aria-hidden="true" />
      </Button>
      <Popover className="list-popover" placement="bottom start">
        <ListBox className="list-box" items={items}>
          {(item) => (
            <ListBoxItem className="list-option" id={item.id} textValue={item.label}>
              {item.content ?? item.label}
            </ListBoxItem>
          )}
        </ListBox>
      </Popover>
    </Select>
  );
}

interface SuggestProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  suggestions: string[];
  placeholder: string;
}

/** Free text with suggestions that open as soon as the field has the focus. */
export function SuggestRow({ label, value, onChange, suggestions, placeholder }: SuggestProps) {
  return (
    <ComboBox
      className="field"
      allowsCustomValue
      menuTrigger="focus"
      inputValue={value}
      onInputChange={onChange}
      defaultItems={suggestions.map((name) => ({ id: name, name }))}
    >
      <Label className="field-label">{label}</Label>
      <Input className="field-input" placeholder={placeholder} />
      <Popover className="list-popover" placement="bottom start">
        <ListBox className="list-box">
          {(item: { id: string; name: string }) => (
            <ListBoxItem className="list-option" id={item.id} textValue={item.name}>
              {item.name}
            </ListBoxItem>
          )}
        </ListBox>
      </Popover>
    </ComboBox>
  );
}
