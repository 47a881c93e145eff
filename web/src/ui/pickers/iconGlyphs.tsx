import {
  Activity,
  Banknote,
  BookOpen,
  Briefcase,
  Calendar,
  Car,
  Code,
  Dumbbell,
  Flower2,
  Gamepad2,
  Heart,
  House,
  Laptop,
  Library,
  Music,
  Palette,
  School,
  Stethoscope,
  Users,
  Wrench,
  type LucideIcon,
} from "lucide-react";

/** The glyph of each identifier of the core's icon table. */
export const ICON_GLYPHS: Readonly<Record<string, LucideIcon>> = {
  briefcase: Briefcase,
  home: House,
  school: School,
  book: BookOpen,
  library: Library,
  code: Code,
  laptop: Laptop,
  calendar: Calendar,
  cash: Banknote,
  heart: Heart,
  medical: Stethoscope,
  barbell: Dumbbell,
  fitness: Activity,
  flower: Flower2,
  people: Users,
  music: Music,
  palette: Palette,
  build: Wrench,
  car: Car,
  gamepad: Gamepad2,
};

export interface IconGlyphProps {
  /** An identifier of the table, or any other text (an emoji) shown as it is. */
  icon: string | null | undefined;
  size?: number;
  className?: string;
}

/** Draws a block's or category's icon; nothing for none. */
export function IconGlyph({ icon, size = 16, className }: IconGlyphProps) {
  if (!icon || icon.trim() === "") return null;
  const Glyph = Object.hasOwn(ICON_GLYPHS, icon) ? ICON_GLYPHS[icon] : undefined;
  if (Glyph) return <Glyph size={size} aria-hidden="true" className={className} />;
  return (
    <span className={["icon-text", className].filter(Boolean).join(" ")} style={{ fontSize: size * 0.9 }}>
      {icon}
    </span>
  );
}
