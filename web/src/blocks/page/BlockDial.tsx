import { IconGlyph } from "../../ui/pickers/iconGlyphs";
import type { DialView, LegendEntry } from "./types";

/** The 24-hour ring with an arc per block, the hand at the present minute and the current block in the middle. */
export function BlockDial({ dial }: { dial: DialView }) {
  const { size, center, track, hand, knob, centerText } = dial;
  return (
    <figure className="block-dial">
      <svg viewBox={`0 0 ${size} ${size}`} role="img" aria-label={dial.description} data-testid="block-dial">
        <circle
          cx={center}
          cy={center}
          r={track.radius}
          fill="none"
          className="dial-track"
          strokeWidth={track.strokeWidth}
        />
        {dial.arcs.map((arc) => (
          <path
            key={arc.name}
            d={arc.path}
            fill="none"
            stroke={arc.color}
            strokeWidth={arc.strokeWidth}
            strokeLinecap="round"
            opacity={arc.opacity}
            data-block={arc.name}
            data-active={arc.active || undefined}
            data-start-angle={arc.startAngle}
            data-end-angle={arc.endAngle}
          />
        ))}
        {dial.hourLabels.map((label) => (
          <text
            key={label.hour}
            x={label.x}
            y={label.y}
            className="dial-hour"
            textAnchor="middle"
            dominantBaseline="central"
          >
            {label.text}
          </text>
        ))}
        <line
          x1={center}
          y1={center}
          x2={hand.x}
          y2={hand.y}
          className="dial-hand"
          strokeWidth={hand.strokeWidth}
          strokeLinecap="round"
        />
        <circle
          cx={knob.x}
          cy={knob.y}
          r={knob.radius}
          fill={knob.fill}
          stroke={knob.stroke}
          strokeWidth={knob.strokeWidth}
        />
      </svg>
      <figcaption className="dial-center" data-testid="dial-center">
        <span className="dial-eyebrow" style={centerText.color ? { color: centerText.color } : undefined}>
          {centerText.eyebrow}
        </span>
        <span className="dial-title">{centerText.title}</span>
        <span className="dial-detail">{centerText.detail}</span>
      </figcaption>
    </figure>
  );
}

/** One entry per block beside the dial; the current block's stands out. */
export function DialLegend({ entries }: { entries: LegendEntry[] }) {
  return (
    <ul className="dial-legend" aria-label="Blocks on the dial">
      {entries.map((entry) => (
        <li key={entry.name} className="legend-entry" data-active={entry.active || undefined}>
          <span className="legend-dot" style={{ background: entry.color }}>
            <IconGlyph icon={entry.icon} size={10} />
          </span>
          <span className="legend-name">{entry.name}</span>
          {entry.countText !== null && <span className="legend-count">{entry.countText}</span>}
        </li>
      ))}
    </ul>
  );
}
