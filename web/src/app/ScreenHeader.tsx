import type { LucideIcon } from "lucide-react";

interface ScreenHeaderProps {
  /** The heading's id, for the screen's `aria-labelledby`. */
  id: string;
  icon: LucideIcon;
  title: string;
  /** A tint of the icon's tile, such as "music". */
  tint?: string;
}

/** The icon tile and heading at the top of a screen. */
export function ScreenHeader({ id, icon: Icon, title, tint }: ScreenHeaderProps) {
  return (
    <header className="screen-header">
      <span className={tint ? `screen-icon ${tint}` : "screen-icon"} aria-hidden="true">
        <Icon size={20} />
      </span>
      <h1 id={id}>{title}</h1>
    </header>
  );
}
