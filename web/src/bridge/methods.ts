import type { AppMethods } from "../app/methods";
import type { BackupMethods } from "../backup/methods";
import type { BlocksMethods } from "../blocks/methods";
import type { CalendarDragMethods } from "../calendar/drag/methods";
import type { CalendarMethods } from "../calendar/methods";
import type { ConnectedCalendarsMethods } from "../calendar/connected/methods";
import type { CategoriesSettingsMethods } from "../categories/settings/methods";
import type { ClassesMethods } from "../classes/methods";
import type { ComposerMethods } from "../composer/methods";
import type { HomeSidebarMethods } from "../home/sidebar/methods";
import type { HomeMethods } from "../home/methods";
import type { PomodoroMethods } from "../pomodoro/methods";
import type { ProfileMethods } from "../profile/methods";
import type { StateMethods } from "../state/methods";
import type { SoundsMethods } from "../sounds/methods";
import type { SyncMethods } from "../sync/methods";
import type { TasksMethods } from "../tasks/methods";
import type { ToolkitMethods } from "../toolkit/methods";
import type { WeatherMethods } from "../weather/methods";

/**
 * Every core method the face calls, with its parameter tuple and result. Each
 * feature lists its own in `<feature>/methods.ts` as an interface named
 * `…Methods` whose keys are plain string literals: the native method table is
 * checked against those keys.
 */
export interface Methods extends AppMethods, BackupMethods, BlocksMethods, CalendarDragMethods, CalendarMethods, CategoriesSettingsMethods, ClassesMethods, ConnectedCalendarsMethods, ComposerMethods, HomeMethods, HomeSidebarMethods, PomodoroMethods, ProfileMethods, SoundsMethods, StateMethods, SyncMethods, TasksMethods, ToolkitMethods, WeatherMethods {}

export type MethodName = keyof Methods;
export type Params<M extends MethodName> = Methods[M]["params"];
export type Result<M extends MethodName> = Methods[M]["result"];
