import {
  CircleHelp,
  LayoutGrid,
  LogIn,
  Music,
  Users,
  Wrench,
  type LucideIcon,
} from "lucide-react";

export interface Screen {
  /** Used in test ids: `screen-<id>`. */
  id: string;
  path: string;
  title: string;
  icon: LucideIcon;
}

/** The screens still drawn as placeholders: each path and its title. */
export const SCREENS: readonly Screen[] = [
  { id: "help", path: "/help", title: "Help", icon: CircleHelp },
  { id: "apps", path: "/apps", title: "Apps", icon: LayoutGrid },
  { id: "toolkit", path: "/toolkit", title: "Toolbox", icon: Wrench },
  { id: "toolkit-panel", path: "/toolkit/:panelId", title: "Toolkit panel", icon: Wrench },
  { id: "social", path: "/social/home", title: "My Circle", icon: Users },
  { id: "spotify", path: "/spotify", title: "Spotify", icon: Music },
  { id: "sign-in", path: "/auth/sign-in", title: "Sign in", icon: LogIn },
];
