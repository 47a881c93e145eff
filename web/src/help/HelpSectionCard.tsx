import { Lightbulb } from "lucide-react";
import type { HelpBlock, HelpSection, Inline } from "./helpSections";

function Pieces({ pieces }: { pieces: Inline[] }) {
  return pieces.map((piece, index) => {
    if (typeof piece === "string") return piece;
    // The pieces of a line never change order, so their place is their key.
    if ("kbd" in piece) return <kbd key={index}>{piece.kbd}</kbd>;
    return <code key={index}>{piece.code}</code>;
  });
}

function Block({ block }: { block: HelpBlock }) {
  switch (block.kind) {
    case "steps":
    case "bullets": {
      const items = block.items.map((pieces, index) => (
        <li key={index} data-help-line="">
          <Pieces pieces={pieces} />
        </li>
      ));
      return block.kind === "steps" ? <ol className="help-steps">{items}</ol> : <ul className="help-bullets">{items}</ul>;
    }
    case "tip":
      return (
        <p className="help-tip" data-help-line="">
          <Lightbulb size={16} aria-hidden="true" />
          <span>{block.text}</span>
        </p>
      );
    case "keys":
      return (
        <dl className="help-keys">
          {block.rows.map((row) => (
            <div key={row.text} className="help-key-row" data-help-line="">
              <dt>
                <Pieces pieces={row.keys} />
              </dt>
              <dd>{row.text}</dd>
            </div>
          ))}
        </dl>
      );
    case "lines":
      return (
        <div className="help-lines">
          {block.items.map((pieces, index) => (
            <p key={index} data-help-line="">
              <Pieces pieces={pieces} />
            </p>
          ))}
        </div>
      );
    case "samples":
      return (
        <div className="help-samples">
          {block.lines.map((line) => (
            <code key={line} data-help-line="">
              {line}
            </code>
          ))}
        </div>
      );
  }
}

/** One section of the help page: a card with its heading, subtitle and body. */
export function HelpSectionCard({ section }: { section: HelpSection }) {
  return (
    <section id={section.id} className="card help-section" aria-labelledby={`${section.id}-heading`} data-help-section="">
      <h2 id={`${section.id}-heading`}>{section.heading}</h2>
      <p className="help-subtitle">{section.subtitle}</p>
      {section.body.map((block, index) => (
        <Block key={index} block={block} />
      ))}
    </section>
  );
}
