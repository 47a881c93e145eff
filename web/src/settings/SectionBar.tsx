import { useEffect, useRef } from "react";
import { SETTINGS_PAGES } from "./pages";
import { useSettings } from "./SettingsProvider";

/** Every page in one scrollable row, for windows too narrow to rely on the overview alone. */
export function SectionBar() {
  const { currentPage, navigate } = useSettings();
  const current = useRef<HTMLButtonElement>(null);

  // The row is wider than the window; the current page's button is kept in sight.
  useEffect(() => {
    current.current?.scrollIntoView({ block: "nearest", inline: "nearest" });
  }, [currentPage]);

  return (
    <nav className="settings-section-bar" aria-label="Settings sections" data-testid="settings-sections">
      {SETTINGS_PAGES.map(({ id, label, icon: Icon }) => (
        <button
          key={id}
          ref={id === currentPage ? current : undefined}
          type="button"
          className="settings-section"
          data-testid={`settings-section-${id}`}
          aria-current={id === currentPage ? "page" : undefined}
          onClick={() => {
            navigate(id);
          }}
        >
          <Icon size={16} aria-hidden="true" />
          <span>{label}</span>
        </button>
      ))}
    </nav>
  );
}
