// Shapes of the settings store and the theme, field for field as the core's
// records; the face reads them and never repairs them.

export type Theme = "light" | "dark" | "system";
export type ResolvedTheme = "light" | "dark";

export type SidebarMode = "tasks" | "social" | "apps";

export interface SidebarState {
  open: boolean;
  width: number;
  mode: SidebarMode;
  taskOrder: string[];
  socialOrder: string[];
  appOrder: string[];
}

export interface AudioPrefs {
  soundEnabled: boolean;
  volume: number;
  taskClickSoundId: string;
}

export interface CustomSound {
  id: string;
  name: string;
  dataUrl: string;
  mimeType: string;
}

export interface BlockConfig {
  name: string;
  startMinutes: number;
  endMinutes: number;
  color?: string;
  icon?: string;
  customCss?: string;
}

export interface CategoryConfig {
  name: string;
  color: string;
  icon?: string;
}

export interface WeatherCoords {
  lat: number;
  lon: number;
}

export interface SettingsState {
  theme: Theme;
  dayTransitionEnabled: boolean;
  zoomLevel: number;
  sidebar: SidebarState;
  pinnedToolkitPanels: string[];
  weatherCoords: WeatherCoords | null;
  audioPrefs: AudioPrefs;
  customSounds: CustomSound[];
  blockConfigs: BlockConfig[];
  categoryConfigs: CategoryConfig[];
}
