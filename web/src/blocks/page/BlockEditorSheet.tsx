import { Clock, Plus } from "lucide-react";
import { Input, Label, TextField } from "react-aria-components";
import { Button } from "../../ui/Button";
import { ColorPicker } from "../../ui/pickers/ColorPicker";
import { IconPicker } from "../../ui/pickers/IconPicker";
import { BottomSheet } from "../../ui/sheet/BottomSheet";
import type { BlockEditorForm, BlockEditorView } from "./types";

export interface EditorState {
  view: BlockEditorView;
  form: BlockEditorForm;
}

interface FieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  isDisabled?: boolean;
}

function Field({ label, value, onChange, placeholder = "", isDisabled = false }: FieldProps) {
  return (
    <TextField className="block-field" value={value} onChange={onChange} isDisabled={isDisabled}>
      <Label className="block-field-label">{label}</Label>
      <Input className="picker-input" placeholder={placeholder} spellCheck={false} autoComplete="off" />
    </TextField>
  );
}

interface BlockEditorSheetProps {
  editor: EditorState | null;
  onChange: (form: BlockEditorForm) => void;
  onSave: () => void;
  onDelete: () => void;
  onClose: () => void;
}

/** The block editor: name, timing, colour and icon in a bottom sheet. */
export function BlockEditorSheet({ editor, onChange, onSave, onDelete, onClose }: BlockEditorSheetProps) {
  const view = editor?.view;
  const form = editor?.form;
  const set = (changes: Partial<BlockEditorForm>) => {
    if (form) onChange({ ...form, ...changes });
  };
  return (
    <BottomSheet
      open={editor !== null}
      onClose={onClose}
      title={view?.title ?? ""}
      titleIcon={view?.mode === "edit" ? <Clock size={16} aria-hidden="true" /> : <Plus size={16} aria-hidden="true" />}
    >
      {view && form && (
        <form
          className="block-editor"
          onSubmit={(event) => {
            event.preventDefault();
            onSave();
          }}
        >
          <Field
            label="Block name"
            value={form.name}
            placeholder="Morning, Work…"
            isDisabled={!view.nameEditable}
            onChange={(name) => {
              set({ name });
            }}
          />
          <div className="block-times">
            <Field
              label="Start"
              value={form.start}
              placeholder="HH:MM"
              onChange={(start) => {
                set({ start });
              }}
            />
            <Field
              label="End"
              value={form.end}
              placeholder="HH:MM"
              onChange={(end) => {
                set({ end });
              }}
            />
          </div>
          <div className="block-field">
            <span className="block-field-label">Color</span>
            <ColorPicker
              label="Block color"
              value={form.color}
              onChange={(color) => {
                set({ color });
              }}
            />
          </div>
          <div className="block-field">
            <span className="block-field-label">Icon</span>
            <IconPicker
              value={form.icon}
              onChange={(icon) => {
                set({ icon });
              }}
              onClear={() => {
                set({ icon: "" });
              }}
            />
          </div>
          <div className="block-editor-actions">
            <Button variant="primary" type="submit">
              {view.saveText}
            </Button>
            {view.showDelete && (
              <Button variant="danger" onPress={onDelete}>
                Delete block
              </Button>
            )}
          </div>
        </form>
      )}
    </BottomSheet>
  );
}
