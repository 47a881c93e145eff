import { CalendarDays, CloudSun, House, SunMoon, Tag, User, Volume2, type LucideIcon } from "lucide-react";

export type SettingsPageId =
  | "home"
  | "appearance"
  | "weather"
  | "categories"
  | "profile"
  | "connected-calendars"
  | "audio";

export interface SettingsPageEntry {
  id: SettingsPageId;
  label: string;
  /** What the overview's card says under the label. */
  description: string;
  icon: LucideIcon;
}

/** The pages of the settings book, in the order the overview and the section bar show them. */
export const SETTINGS_PAGES: readonly SettingsPageEntry[] = [
  { id: "home", label: "Home", description: "Settings overview", icon: House },
  { id: "appearance", label: "Appearance", description: "Light, dark, or system", icon: SunMoon },
  { id: "weather", label: "Weather", description: "Set your location for weather", icon: CloudSun },
  { id: "categories", label: "Categories", description: "Create and manage task categories", icon: Tag },
  { id: "profile", label: "Profile", description: "Your profile and Supabase sync", icon: User },
  {
    id: "connected-calendars",
    label: "Connected Calendars",
    description: "Manage connected calendar feeds",
    icon: CalendarDays,
  },
  { id: "audio", label: "Audio", description: "Sounds and volume", icon: Volume2 },
];
