import { ArrowLeft } from "lucide-react";
import { AnimatePresence, motion } from "motion/react";
import { useRef, type ComponentType } from "react";
import { useReducedMotion } from "../blocks/useReducedMotion";
import { ConnectedCalendarsPage } from "../calendar/connected/ConnectedCalendarsPage";
import { CategoriesSettings } from "../categories/settings/CategoriesSettings";
import { AudioPage } from "../sounds/AudioPage";
import { ProfileSettingsPage } from "../sync/ProfileSettingsPage";
import { Button } from "../ui/Button";
import { WeatherSettings } from "../weather/WeatherSettings";
import { AppearancePage } from "./AppearancePage";
import type { SettingsPageId } from "./pages";
import { SettingsHome } from "./SettingsHome";
import { useSettings } from "./SettingsProvider";

const PAGES: Record<SettingsPageId, ComponentType> = {
  home: SettingsHome,
  appearance: AppearancePage,
  weather: WeatherSettings,
  categories: CategoriesSettings,
  profile: ProfileSettingsPage,
  "connected-calendars": ConnectedCalendarsPage,
  audio: AudioPage,
};

const FADE = { duration: 0.15, ease: "easeOut" } as const;

/** The scrollable area under the header: the current page, after the old one has faded away. */
export function PageArea() {
  const { currentPage, navigate } = useSettings();
  const still = useReducedMotion();
  const scroller = useRef<HTMLDivElement>(null);
  const Page = PAGES[currentPage];
  return (
    <div className="settings-page-area" ref={scroller}>
      <AnimatePresence
        mode="wait"
        initial={false}
        onExitComplete={() => {
          // A new page starts at its top, wherever the old one was scrolled to.
          scroller.current?.scrollTo({ top: 0 });
        }}
      >
        <motion.div
          key={currentPage}
          className="settings-page-body"
          data-testid={`settings-page-${currentPage}`}
          initial={still ? false : { opacity: 0, y: 8 }}
          animate={{ opacity: 1, y: 0 }}
          exit={still ? { opacity: 0, transition: { duration: 0 } } : { opacity: 0, y: -8 }}
          transition={FADE}
        >
          {currentPage !== "home" && (
            <Button
              variant="ghost"
              className="settings-back"
              data-testid="settings-back"
              onPress={() => {
                navigate("home");
              }}
            >
              <ArrowLeft size={16} aria-hidden="true" />
              Back to Settings
            </Button>
          )}
          <Page />
        </motion.div>
      </AnimatePresence>
    </div>
  );
}
