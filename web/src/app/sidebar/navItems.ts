import { Blocks, CalendarDays, House, ListTodo, Timer, Users, Wrench, type LucideIcon } from "lucide-react";
import type { ComponentType } from "react";
import type { SidebarMode, SidebarState } from "../../state/types";
import { MusicServiceLogo } from "./MusicServiceLogo";

export type NavIcon = LucideIcon | ComponentType<{ size?: number; "aria-hidden"?: boolean | "true" }>;

export interface NavItem {
  label: string;
  path: string;
  icon: NavIcon;
}

const TASK_ITEMS: readonly NavItem[] = [
  { label: "Home", path: "/", icon: House },
  { label: "Tasks", path: "/tasks", icon: ListTodo },
  { label: "Calendar", path: "/calendar", icon: CalendarDays },
  { label: "Blocks", path: "/blocks", icon: Blocks },
  { label: "Pomodoro", path: "/pomodoro", icon: Timer },
];

const SOCIAL_ITEMS: readonly NavItem[] = [{ label: "My Circle", path: "/social/home", icon: Users }];

const TOOLBOX: NavItem = { label: "Toolbox", path: "/toolkit", icon: Wrench };

/** The toolkit panels that can be pinned to the apps list, by id. */
const TOOLKIT_PANELS: Readonly<Record<string, NavItem>> = {
  spotify: { label: "Spotify", path: "/spotify", icon: MusicServiceLogo },
  classes: { label: "Classes", path: "/toolkit/classes", icon: Blocks },
};

/** Toolbox, then the pinned panels in their pinned order; unknown ids are skipped. */
export function appItems(pinned: readonly string[]): NavItem[] {
  const panels = pinned.flatMap((id) => (Object.hasOwn(TOOLKIT_PANELS, id) ? [TOOLKIT_PANELS[id] as NavItem] : []));
  return [TOOLBOX, ...panels];
}

export function defaultItems(mode: SidebarMode, pinned: readonly string[]): NavItem[] {
  if (mode === "tasks") return [...TASK_ITEMS];
  if (mode === "social") return [...SOCIAL_ITEMS];
  return appItems(pinned);
}

export const ORDER_KEY = {
  tasks: "taskOrder",
  social: "socialOrder",
  apps: "appOrder",
} as const satisfies Record<SidebarMode, keyof SidebarState>;

/** The items named by `order` in that order, then the rest in their default order. */
export function orderItems(items: readonly NavItem[], order: readonly string[] | undefined): NavItem[] {
  const place = new Map((order ?? []).map((path, index) => [path, index]));
  const named = items.filter((item) => place.has(item.path));
  named.sort((a, b) => (place.get(a.path) ?? 0) - (place.get(b.path) ?? 0));
  return [...named, ...items.filter((item) => !place.has(item.path))];
}

/** The paths with the one at `from` moved by `delta` places, kept inside the list. */
export function movePath(paths: readonly string[], from: number, delta: number): string[] {
  const to = Math.min(paths.length - 1, Math.max(0, from + delta));
  const moved = [...paths];
  const [path] = moved.splice(from, 1);
  if (path !== undefined) moved.splice(to, 0, path);
  return moved;
}

/** Home is active only at the root; every other item for its whole subtree. */
export function isActive(itemPath: string, pathname: string): boolean {
  return itemPath === "/" ? pathname === "/" : pathname.startsWith(itemPath);
}

const MODE_CYCLE: Readonly<Record<SidebarMode, SidebarMode>> = { tasks: "social", social: "apps", apps: "tasks" };

export function nextMode(mode: SidebarMode): SidebarMode {
  return MODE_CYCLE[mode];
}
