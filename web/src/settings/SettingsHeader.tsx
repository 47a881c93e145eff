import { Settings } from "lucide-react";
import { motion } from "motion/react";
import { useReducedMotion } from "../blocks/useReducedMotion";
import { useCoreQuery } from "../bridge/useCoreQuery";

const TITLE = "Settings";
const SPRING = { type: "spring", stiffness: 200, damping: 20 } as const;

function VersionLine() {
  // No line at all when the host cannot say.
  const { data: version } = useCoreQuery("app.getVersion", [], []);
  return version === undefined ? null : (
    <p className="settings-version" data-testid="settings-version">
      v{version}
    </p>
  );
}

/** The gear that turns in and the heading whose letters rise one by one. */
export function SettingsHeader() {
  const still = useReducedMotion();
  return (
    <header className="settings-header">
      <motion.span
        className="settings-gear"
        initial={still ? false : { x: -100, rotate: -120, opacity: 0 }}
        animate={{ x: 0, rotate: 0, opacity: 1 }}
        transition={{ ...SPRING, duration: 0.85, delay: 0.1 }}
      >
        <Settings size={28} aria-hidden="true" />
      </motion.span>
      <div>
        <h2 className="settings-title" aria-label={TITLE}>
          {Array.from(TITLE, (letter, index) => {
            const wave = index % 3;
            return (
              <motion.span
                // Letters never move within the title; the index is their identity.
                key={index}
                aria-hidden="true"
                className="settings-title-letter"
                initial={still ? false : { opacity: 0, y: 5 + wave * 4 }}
                animate={{ opacity: 1, y: 0 }}
                transition={{ ...SPRING, duration: 0.3 + wave * 0.15, delay: 0.15 + index * 0.08 }}
              >
                {letter}
              </motion.span>
            );
          })}
        </h2>
        <VersionLine />
      </div>
    </header>
  );
}
