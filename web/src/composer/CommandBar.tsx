import { Calendar, CircleAlert, ListTodo, SendHorizontal, Tag, TerminalSquare } from "lucide-react";
import { useEffect, useRef, type KeyboardEvent } from "react";
import { useLocation, useNavigate, useSearchParams } from "react-router";
import { CategoryPopover } from "./CategoryPopover";
import { CHIP_TONE } from "./chips";
import { LetterReveal } from "./LetterReveal";
import type { ComposerChip, ResultMessage, SubmitOutcome } from "./types";
import { useComposer, type Composer } from "./useComposer";
import "./CommandBar.css";

function ChipIcon({ chip }: { chip: ComposerChip }) {
  if (chip.partial) return null;
  if (chip.key === "due") return <Calendar size={12} aria-hidden />;
  if (chip.key === "tag") return <Tag size={12} aria-hidden />;
  if (chip.key === "critical") return <CircleAlert size={12} aria-hidden />;
  return null;
}

function Message({ message }: { message: ResultMessage }) {
  return (
    <p className={`command-bar-message tone-${message.tone}`} role="status">
      {message.text}
    </p>
  );
}

/** What sits above the field: the reading of a task line, or a command's last result. */
function Understanding({ composer }: { composer: Composer }) {
  const { line, preview, message } = composer;
  if (line.trim() === "") return message ? <Message message={message} /> : null;
  if (line.trimStart().startsWith("/")) {
    if (message) return <Message message={message} />;
    return <p className="command-bar-message tone-neutral">Type a command…</p>;
  }
  if (!preview || preview.isCommand) return null;
  return (
    <div className="command-bar-reading" data-testid="command-bar-reading">
      <p className={`command-bar-status ${preview.understood ? "understood" : "parsing"}`}>
        <span className="command-bar-dot" aria-hidden />
        {preview.status}
      </p>
      {preview.summary && <LetterReveal className="command-bar-summary" text={preview.summary} />}
      {preview.chips.length > 0 && (
        <ul className="command-bar-chips" aria-label="Understood details">
          {preview.chips.map((chip, index) => (
            <li
              key={`${chip.key}-${String(index)}`}
              className={`command-bar-chip ${chip.partial ? "partial" : `tone-${CHIP_TONE[chip.key]}`}`}
              data-key={chip.key}
            >
              <ChipIcon chip={chip} />
              {chip.text}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

/** The dock at the bottom of the content column: one line makes a task or runs a command. */
export function CommandBar() {
  const { pathname } = useLocation();
  const [search] = useSearchParams();
  const navigate = useNavigate();
  const input = useRef<HTMLInputElement>(null);
  const mode = pathname.startsWith("/calendar") ? "calendar" : "task";

  const follow = (outcome: SubmitOutcome) => {
    if (outcome.calendarDay) {
      const next = new URLSearchParams(search);
      next.set("day", outcome.calendarDay);
      void navigate({ pathname: "/calendar", search: next.toString() }, { replace: true });
    }
    if (outcome.navigateTo) void navigate(outcome.navigateTo);
  };
  const composer = useComposer({ mode, calendarDay: search.get("day") }, follow);
  const { line, preview, options } = composer;

  useEffect(() => {
    const focus = () => {
      input.current?.focus();
      input.current?.select();
    };
    window.addEventListener("mwy:focus-command-bar", focus);
    return () => {
      window.removeEventListener("mwy:focus-command-bar", focus);
    };
  }, []);

  const isCommand = line.trimStart().startsWith("/");
  // Between a keystroke and its answer the last verdict holds, so the button does not
  // flicker; the core's submit judges the line itself in any case.
  const canSubmit = line.trim() !== "" && (isCommand || (preview?.canSubmit ?? true));
  const popoverOpen = line.trim() !== "" && preview?.category != null;

  const apply = async (value: string) => {
    await composer.applyCategory(value);
    input.current?.focus();
  };
  const chosen = () => options[composer.highlighted] ?? options[0];

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (popoverOpen && options.length > 0) {
      const option = chosen();
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        composer.moveHighlight(event.key === "ArrowDown" ? 1 : -1);
        return;
      }
      if ((event.key === "Tab" || event.key === "Enter") && option) {
        event.preventDefault();
        if (event.key === "Tab") composer.setEntry(option.value);
        void apply(option.value);
        return;
      }
    }
    if (event.key === "Enter") {
      event.preventDefault();
      if (canSubmit) void composer.submit();
    }
  };

  const Icon = isCommand ? TerminalSquare : mode === "calendar" ? Calendar : ListTodo;
  return (
    <div className="command-bar-dock">
      <div className="command-bar" data-testid="command-bar">
      {popoverOpen && <CategoryPopover composer={composer} onApply={apply} />}
      <Understanding composer={composer} />
      <div className="command-bar-row">
        <Icon
          className="command-bar-icon"
          size={18}
          aria-hidden
          data-testid={`command-bar-icon-${isCommand ? "command" : mode}`}
        />
        <input
          ref={input}
          className="command-bar-input"
          type="text"
          value={line}
          placeholder="Type a task or command. Use /help."
          aria-label="Global command input"
          autoComplete="off"
          spellCheck={false}
          onChange={(event) => {
            composer.setLine(event.target.value);
          }}
          onKeyDown={onKeyDown}
        />
        <button
          type="button"
          className="command-bar-submit"
          aria-label="Submit"
          disabled={!canSubmit}
          onClick={() => {
            void composer.submit();
          }}
        >
          <SendHorizontal size={16} aria-hidden />
        </button>
      </div>
      </div>
    </div>
  );
}
