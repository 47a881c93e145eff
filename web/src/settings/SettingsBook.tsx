import { useViewportWidth } from "../app/sidebar/useViewportWidth";
import { PageArea } from "./PageArea";
import { SectionBar } from "./SectionBar";
import { SettingsHeader } from "./SettingsHeader";
import { SettingsProvider } from "./SettingsProvider";
import { ZoomContext, type ZoomControl } from "./zoomContext";
import "./SettingsBook.css";

// Below this width the overview's cards are too far away to be the only way between pages.
const SECTION_BAR_BELOW = 768;

/** The settings screen: header, section bar on narrow windows, and the pages; it opens on the overview. */
export function SettingsBook({ zoom }: { zoom: ZoomControl }) {
  const narrow = useViewportWidth() < SECTION_BAR_BELOW;
  return (
    <SettingsProvider>
      <ZoomContext value={zoom}>
        <div className="settings-book" data-testid="settings-book">
          <SettingsHeader />
          {narrow && <SectionBar />}
          <PageArea />
        </div>
      </ZoomContext>
    </SettingsProvider>
  );
}
