import { Plus } from "lucide-react";
import { useEffect, useState } from "react";
import { call, reportFailure } from "../../bridge/client";
import { useCoreQuery } from "../../bridge/useCoreQuery";
import { IconButton } from "../../ui/Button";
import { Tooltip } from "../../ui/Tooltip";
import { BlockCardView } from "./BlockCardView";
import { BlockDial, DialLegend } from "./BlockDial";
import { BlockEditorSheet, type EditorState } from "./BlockEditorSheet";
import type { BlockEditorView } from "./types";
import "./BlocksScreen.css";

// The hand and the current block follow the clock at this pace.
const CLOCK_PERIOD_MS = 30_000;

function editorOf(view: BlockEditorView): EditorState {
  const { mode, editedName, name, start, end, color, icon } = view;
  return { view, form: { mode, editedName, name, start, end, color, icon } };
}

/** The route "/blocks": the day's dial, a card per block name, and the block editor. */
export function BlocksScreen() {
  const [tick, setTick] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => {
      setTick((n) => n + 1);
    }, CLOCK_PERIOD_MS);
    return () => {
      clearInterval(timer);
    };
  }, []);
  const page = useCoreQuery("blocks.pageView", [], ["settings", "tasks"], { readAgain: tick }).data;
  const [editor, setEditor] = useState<EditorState | null>(null);

  const open = (...params: [mode: "create"] | [mode: "edit", name: string]) => {
    call("blocks.editorView", ...params).then((view) => {
      setEditor(editorOf(view));
    }, reportFailure);
  };
  const close = () => {
    setEditor(null);
  };
  const save = () => {
    if (!editor) return;
    call("blocks.saveFromEditor", editor.form).then(({ saved }) => {
      // A blank name or an unreadable time keeps the sheet open, as typed.
      if (saved) close();
    }, reportFailure);
  };
  const remove = () => {
    if (!editor?.form.editedName) return;
    call("blocks.deleteFromEditor", editor.form.editedName).then(({ deleted }) => {
      if (deleted) close();
    }, reportFailure);
  };

  return (
    <section className="screen blocks-screen" data-testid="screen-blocks" aria-labelledby="blocks-title">
      <header className="screen-header blocks-header">
        <h1 id="blocks-title">Blocks</h1>
        <Tooltip label="Create a new block">
          <IconButton
            round
            label="Create a new block"
            icon={Plus}
            className="blocks-add"
            onPress={() => {
              open("create");
            }}
          />
        </Tooltip>
      </header>
      {page?.dial && (
        <div className="dial-panel card">
          <BlockDial dial={page.dial} />
          <DialLegend entries={page.legend} />
        </div>
      )}
      {page?.empty && (
        <div className="card blocks-empty" data-testid="blocks-empty">
          <h2>{page.empty.title}</h2>
          <p>{page.empty.text}</p>
          <p className="muted">{page.empty.suggestions}</p>
        </div>
      )}
      {page && page.cards.length > 0 && (
        <div className="block-cards">
          {page.cards.map((card) => (
            <BlockCardView
              key={card.name}
              card={card}
              onEdit={() => {
                open("edit", card.name);
              }}
            />
          ))}
        </div>
      )}
      <BlockEditorSheet
        editor={editor}
        onChange={(form) => {
          setEditor((current) => (current ? { ...current, form } : current));
        }}
        onSave={save}
        onDelete={remove}
        onClose={close}
      />
    </section>
  );
}
