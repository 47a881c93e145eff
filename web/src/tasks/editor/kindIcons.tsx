import { Bell, Calendar, CalendarClock, GraduationCap, Repeat, SquareCheck, type LucideIcon } from "lucide-react";

const ICONS: Record<string, LucideIcon> = {
  "check-square": SquareCheck,
  calendar: Calendar,
  "graduation-cap": GraduationCap,
  bell: Bell,
  repeat: Repeat,
  "calendar-lock": CalendarClock,
};

/** The drawing of a kind's icon identifier, as the core names it. */
export function KindIcon({ name, size }: { name: string; size: number }) {
  const Icon = ICONS[name] ?? SquareCheck;
  return <Icon size={size} aria-hidden="true" />;
}
