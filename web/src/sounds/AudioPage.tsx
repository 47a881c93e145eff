import { Check, ChevronDown, Volume2, VolumeX } from "lucide-react";
import { useState } from "react";
import {
  Button as AriaButton,
  CheckboxButton,
  CheckboxField,
  Header,
  Label,
  ListBox,
  ListBoxItem,
  ListBoxSection,
  Popover,
  Select,
  SelectValue,
  Slider,
  SliderOutput,
  SliderThumb,
  SliderTrack,
} from "react-aria-components";
import { call, callQuietly, reportFailure } from "../bridge/client";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { AudioPrefs } from "../state/types";
import { Button } from "../ui/Button";
import type { AudioPageView, ImportedSoundRow } from "./methods";
import "./AudioPage.css";

interface Announcement {
  tone: "success" | "error";
  text: string;
}

const IMPORT_FAILED = "Could not import that file.";

function storePreferences(view: AudioPageView, change: Partial<AudioPrefs>) {
  const current = { soundEnabled: view.enabled, volume: view.volume, taskClickSoundId: view.selected };
  callQuietly("settings.setAudioPrefs", { ...current, ...change }).catch(reportFailure);
}

function preview(ref: string) {
  call("sounds.preview", ref).catch(reportFailure);
}

/** Text with `code` spans, as the core writes its notes. */
function WithCode({ text }: { text: string }) {
  return (
    <>
      {text.split("`").map((part, i) => (i % 2 === 1 ? <code key={i}>{part}</code> : part))}
    </>
  );
}

function TaskClickSection({ view }: { view: AudioPageView }) {
  // The thumb follows the pointer at once; the store hears each step.
  const [dragged, setDragged] = useState<number | null>(null);
  const store = (change: Partial<AudioPrefs>) => {
    storePreferences(view, change);
  };
  const Speaker = view.enabled ? Volume2 : VolumeX;
  return (
    <section className="audio-section card" aria-labelledby="task-click-heading">
      <header className="audio-section-header">
        <span className="audio-section-icon" data-testid="audio-speaker" data-muted={!view.enabled || undefined}>
          <Speaker size={18} aria-hidden="true" />
        </span>
        <div className="audio-section-title">
          <h4 id="task-click-heading">Task click sound</h4>
          <span className="muted audio-subtitle" data-testid="audio-subtitle">
            {view.subtitle}
          </span>
        </div>
      </header>

      <div className="audio-row">
        <span className="audio-row-text">
          <span className="audio-row-label">Enable sound</span>
          <span className="muted audio-hint">Turn off to silence task clicks.</span>
        </span>
        <CheckboxField
          aria-label="Enable task click sound"
          isSelected={view.enabled}
          onChange={(soundEnabled) => {
            store({ soundEnabled });
          }}
        >
          <CheckboxButton className="audio-checkbox" data-testid="audio-enable">
            <span className="audio-checkbox-box" aria-hidden="true">
              <Check size={14} />
            </span>
          </CheckboxButton>
        </CheckboxField>
      </div>

      <div className="audio-sound-row">
        <Select
          className="audio-select"
          value={view.selected}
          isDisabled={!view.enabled}
          onChange={(key) => {
            if (typeof key === "string") store({ taskClickSoundId: key });
          }}
        >
          <Label className="audio-field-label">Sound</Label>
          <AriaButton className="picker-input audio-select-button" data-testid="audio-sound-select">
            <SelectValue />
            <ChevronDown size={16} aria-hidden="true" />
          </AriaButton>
          <Popover className="list-popover" placement="bottom start">
            <ListBox className="list-box">
              {view.groups.map((group) => (
                <ListBoxSection key={group.label} className="audio-group">
                  <Header className="audio-group-header">{group.label}</Header>
                  {group.options.map((option) => (
                    <ListBoxItem key={option.value} id={option.value} className="list-option" textValue={option.label}>
                      {option.label}
                    </ListBoxItem>
                  ))}
                </ListBoxSection>
              ))}
            </ListBox>
          </Popover>
        </Select>
        <Button
          isDisabled={!view.enabled}
          data-testid="audio-preview"
          onPress={() => {
            preview(view.selected);
          }}
        >
          Preview
        </Button>
      </div>

      <Slider
        className="audio-slider"
        minValue={0}
        maxValue={100}
        step={1}
        value={dragged ?? view.volume}
        isDisabled={!view.enabled}
        onChange={(volume) => {
          setDragged(volume);
          store({ volume });
        }}
        onChangeEnd={() => {
          setDragged(null);
        }}
      >
        <div className="audio-slider-top">
          <Label className="audio-field-label">Volume</Label>
          <SliderOutput className="audio-slider-value">{({ state }) => `${state.getThumbValue(0)}%`}</SliderOutput>
        </div>
        <SliderTrack className="audio-slider-track">
          {({ state }) => (
            <>
              <span className="audio-slider-fill" style={{ width: `${state.getThumbPercent(0) * 100}%` }} />
              <SliderThumb className="audio-slider-thumb" />
            </>
          )}
        </SliderTrack>
      </Slider>
    </section>
  );
}

function ImportedRow({ row, onUse }: { row: ImportedSoundRow; onUse: () => void }) {
  return (
    <li className="audio-imported-row" data-testid={`imported-sound-${row.id}`}>
      <span className="audio-row-text">
        <span className="audio-row-label">{row.name}</span>
        <span className={row.selected ? "audio-status selected" : "muted audio-status"}>{row.status}</span>
      </span>
      <span className="audio-row-actions">
        <Button
          isDisabled={!row.canPreview}
          onPress={() => {
            preview(row.ref);
          }}
        >
          Preview
        </Button>
        {!row.selected && <Button onPress={onUse}>Use</Button>}
        <Button
          variant="danger"
          onPress={() => {
            callQuietly("settings.removeCustomSound", row.id).catch(reportFailure);
          }}
        >
          Remove
        </Button>
      </span>
    </li>
  );
}

function ImportSection({ view }: { view: AudioPageView }) {
  const [busy, setBusy] = useState(false);
  const [announcement, setAnnouncement] = useState<Announcement | null>(null);

  const chooseFile = () => {
    setBusy(true);
    call("sounds.chooseAndImport")
      .then(
        (answer) => {
          // A new answer replaces the previous one; a closed chooser leaves it.
          if ("cancelled" in answer) return;
          setAnnouncement({ tone: answer.tone, text: answer.message || IMPORT_FAILED });
        },
        (error: unknown) => {
          reportFailure(error);
          setAnnouncement({ tone: "error", text: IMPORT_FAILED });
        },
      )
      .finally(() => {
        setBusy(false);
      });
  };

  return (
    <section className="audio-section card" aria-labelledby="import-heading">
      <header className="audio-section-header">
        <div className="audio-section-title">
          <h4 id="import-heading">Import your own</h4>
          <span className="muted audio-subtitle">Upload a short audio clip from your device. Saved locally.</span>
        </div>
      </header>
      <p className="muted audio-note">
        <WithCode text={view.note} />
      </p>
      <div>
        <Button variant="primary" isDisabled={busy} onPress={chooseFile} data-testid="audio-choose-file">
          {busy ? "Importing…" : "Choose audio file"}
        </Button>
      </div>
      {view.imported.length > 0 ? (
        <ul className="audio-imported" aria-label="Imported sounds">
          {view.imported.map((row) => (
            <ImportedRow
              key={row.id}
              row={row}
              onUse={() => {
                storePreferences(view, { taskClickSoundId: row.ref });
              }}
            />
          ))}
        </ul>
      ) : (
        <p className="muted audio-empty">{view.emptyText}</p>
      )}
      <div className="audio-announcements">
        <p role="alert" className="audio-message error" data-testid="audio-error">
          {announcement?.tone === "error" ? announcement.text : ""}
        </p>
        <p role="status" className="audio-message success" data-testid="audio-success">
          {announcement?.tone === "success" ? announcement.text : ""}
        </p>
      </div>
    </section>
  );
}

/** The settings page "audio": the task-click sound, its volume and imported sounds. */
export function AudioPage() {
  const { data: view } = useCoreQuery("sounds.audioPageView", [], ["settings"]);
  return (
    <section className="audio-page" aria-labelledby="audio-heading" data-testid="audio-page">
      <h3 id="audio-heading">Audio</h3>
      <p className="muted">Pick a click sound for tasks, or import your own.</p>
      {view && (
        <>
          <TaskClickSection view={view} />
          <ImportSection view={view} />
        </>
      )}
    </section>
  );
}
