import {
  Blocks,
  CalendarDays,
  CircleHelp,
  House,
  LayoutGrid,
  ListTodo,
  LogIn,
  Music,
  Timer,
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

/** The route table: each path and the screen it shows. */
export const SCREENS: readonly Screen[] = [
  { id: "home", path: "/", title: "Home", icon: House },
  { id: "tasks", path: "/tasks/*", title: "Tasks", icon: ListTodo },
  { id: "calendar", path: "/calendar", title: "Calendar", icon: CalendarDays },
  { id: "blocks", path: "/blocks", title: "Blocks", icon: Blocks },
  { id: "pomodoro", path: "/pomodoro", title: "Pomodoro", icon: Timer },
  { id: "help", path: "/help", title: "Help", icon: CircleHelp },
  { id: "apps", path: "/apps", title: "Apps", icon: LayoutGrid },
  { id: "toolkit", path: "/toolkit", title: "Toolbox", icon: Wrench },
  { id: "toolkit-panel", path: "/toolkit/:panelId", title: "Toolkit panel", icon: Wrench },
  { id: "social", path: "/social/home", title: "My Circle", icon: Users },
  { id: "spotify", path: "/spotify", title: "Spotify", icon: Music },
  { id: "sign-in", path: "/auth/sign-in", title: "Sign in", icon: LogIn },
];

export interface NavItem {
  /** Used in test ids: `nav-<id>`. */
  id: string;
  label: string;
  path: string;
  icon: LucideIcon;
}

export const PRIMARY_NAV: readonly NavItem[] = [
  { id: "home", label: "Home", path: "/", icon: House },
  { id: "tasks", label: "Tasks", path: "/tasks", icon: ListTodo },
  { id: "calendar", label: "Calendar", path: "/calendar", icon: CalendarDays },
  { id: "blocks", label: "Blocks", path: "/blocks", icon: Blocks },
  { id: "pomodoro", label: "Pomodoro", path: "/pomodoro", icon: Timer },
];

export const MORE_NAV: readonly NavItem[] = [
  { id: "social", label: "My Circle", path: "/social/home", icon: Users },
  { id: "toolkit", label: "Toolbox", path: "/toolkit", icon: Wrench },
  { id: "classes", label: "Classes", path: "/toolkit/classes", icon: Blocks },
  { id: "spotify", label: "Spotify", path: "/spotify", icon: Music },
  { id: "apps", label: "Apps", path: "/apps", icon: LayoutGrid },
  { id: "sign-in", label: "Sign in", path: "/auth/sign-in", icon: LogIn },
];
