import { Button, Input, TextField } from "react-aria-components";
import { call, reportFailure } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { Tooltip } from "../Tooltip";
import { effectiveColor, isSelectedPreset } from "./selection";
import "./pickers.css";

export interface ColorPickerProps {
  /** The text as typed; it may not be a colour yet. */
  value: string;
  onChange: (value: string) => void;
  /** The preset row; the core's presets when left out. */
  presets?: readonly string[];
  /** The accessible label of the picker, also the title of the desktop's chooser. */
  label?: string;
}

/**
 * A swatch that opens the desktop's colour chooser, the colour as text, and a
 * row of presets; the value is normalised by the core.
 */
export function ColorPicker({ value, onChange, presets, label = "Color" }: ColorPickerProps) {
  const corePresets = useCoreQuery("categories.colorPresets", [], []).data;
  const normalized = useCoreQuery("blocks.normalizeHexColor", [value], []).data ?? null;
  const shownPresets = presets ?? corePresets ?? [];
  const color = effectiveColor(normalized, shownPresets);

  const choose = () => {
    call("app.chooseColor", color, label).then((chosen) => {
      if (chosen !== null) onChange(chosen.toLowerCase());
    }, reportFailure);
  };

  return (
    <div className="color-picker" role="group" aria-label={label}>
      <div className="color-picker-row">
        <Tooltip label="Pick a color">
          <Button className="color-swatch" aria-label="Pick a color" style={{ background: color }} onPress={choose} />
        </Tooltip>
        <TextField className="color-hex" value={value} onChange={onChange} aria-label={`${label} hex value`}>
          <Input className="picker-input" placeholder="#6366f1" spellCheck={false} autoComplete="off" />
        </TextField>
      </div>
      <div className="color-presets" role="list" aria-label={`${label} presets`}>
        {shownPresets.map((preset) => (
          <div role="listitem" key={preset}>
            <Tooltip label={preset}>
              <Button
                className="color-preset"
                aria-label={preset}
                aria-pressed={isSelectedPreset(preset, normalized)}
                style={{ background: preset }}
                onPress={() => {
                  onChange(preset);
                }}
              />
            </Tooltip>
          </div>
        ))}
      </div>
    </div>
  );
}
