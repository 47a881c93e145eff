import { AlarmClock, CalendarClock, Flame, type LucideIcon } from "lucide-react";
import { motion } from "motion/react";
import { BobbingWord } from "./BobbingWord";
import type { CriticalReminderView, CriticalStatus } from "./types";
import "./CriticalReminder.css";

const STATUS_ICONS: Record<CriticalStatus, LucideIcon> = {
  overdue: AlarmClock,
  dueToday: CalendarClock,
  critical: Flame,
};

type Keyframes = Record<string, number[]>;

/** Props that repeat `keyframes` without end, or hold the first frame when motion is unwanted. */
function loop(still: boolean, keyframes: Keyframes, duration: number, ease: "easeInOut" | "easeOut" = "easeInOut") {
  if (still) {
    const rest = Object.fromEntries(Object.entries(keyframes).map(([key, frames]) => [key, frames.at(-1) ?? 0]));
    return { animate: rest, transition: { duration: 0 } };
  }
  return { animate: keyframes, transition: { duration, ease, repeat: Infinity } };
}

/** The most pressing critical task, with a badge that keeps pulling the eye. */
export function CriticalReminder({ reminder, still }: { reminder: CriticalReminderView; still: boolean }) {
  const Icon = STATUS_ICONS[reminder.status];
  return (
    <section className="critical-reminder" aria-labelledby="critical-reminder-eyebrow" data-testid="critical-reminder">
      <motion.p
        id="critical-reminder-eyebrow"
        className="critical-eyebrow"
        initial={still ? false : { opacity: 0, x: -8 }}
        animate={{ opacity: 1, x: 0 }}
        transition={{ type: "spring", stiffness: 400, damping: 30, delay: 0.06 }}
      >
        {reminder.eyebrow}
      </motion.p>
      <motion.div
        className="critical-card"
        initial={still ? false : { opacity: 0, y: 8 }}
        animate={{ opacity: 1, y: 0 }}
        transition={{ type: "spring", stiffness: 420, damping: 28 }}
      >
        <div className="critical-status">
          <span className="critical-badge-frame">
            <motion.span
              className="critical-ring"
              aria-hidden="true"
              {...loop(still, { scale: [1, 1.5], opacity: [0.5, 0] }, 1.6, "easeOut")}
            />
            <motion.span
              className="critical-badge"
              {...loop(still, { scale: [1, 1.07, 0.98, 1.04, 1] }, 1.6)}
            >
              <motion.span
                className="critical-icon"
                {...loop(still, { rotate: [0, -7, 7, 0], scale: [1, 1.12, 1] }, 0.9)}
              >
                <Icon size={20} strokeWidth={2.25} aria-hidden="true" />
              </motion.span>
            </motion.span>
          </span>
          <span className="critical-word" data-testid="critical-status">
            <BobbingWord key={reminder.statusWord} word={reminder.statusWord} still={still} />
          </span>
        </div>
        <div className="critical-body">
          <p className="critical-title" data-testid="critical-title">
            {reminder.title}
          </p>
          {(reminder.tags.length > 0 || reminder.more !== null) && (
            <p className="critical-meta">
              {reminder.tags.map((tag) => (
                <span key={tag} className="critical-tag">
                  {tag}
                </span>
              ))}
              {reminder.more !== null && <span className="critical-more">{reminder.more}</span>}
            </p>
          )}
        </div>
      </motion.div>
    </section>
  );
}
