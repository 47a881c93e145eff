import { CircleHelp } from "lucide-react";
import { motion } from "motion/react";
import { HelpSectionCard } from "./HelpSectionCard";
import { HELP_SECTIONS } from "./helpSections";
import "./HelpScreen.css";

// The section's top meets the top of the view, gliding there.
function scrollToSection(id: string) {
  document.getElementById(id)?.scrollIntoView({ behavior: "smooth", block: "start" });
}

function SectionLinks({ className }: { className: string }) {
  return (
    <ul className={className}>
      {HELP_SECTIONS.map((section) => (
        <li key={section.id}>
          <button
            type="button"
            onClick={() => {
              scrollToSection(section.id);
            }}
          >
            {section.navLabel}
          </button>
        </li>
      ))}
    </ul>
  );
}

/** The route "/help": the composer's line grammar, section by section. */
export function HelpScreen() {
  return (
    <section className="screen help-screen" data-testid="screen-help" aria-labelledby="help-title">
      <motion.header
        className="help-banner"
        initial={{ opacity: 0, x: -48, rotate: -6 }}
        animate={{ opacity: 1, x: 0, rotate: 0 }}
        transition={{ type: "spring", stiffness: 260, damping: 22 }}
      >
        <CircleHelp size={22} aria-hidden="true" />
        <h1 id="help-title">HELP CENTER</h1>
      </motion.header>
      <nav className="help-chips-nav" aria-label="Help sections">
        <SectionLinks className="help-chips" />
      </nav>
      <div className="help-layout">
        <div className="help-sections">
          {HELP_SECTIONS.map((section) => (
            <HelpSectionCard key={section.id} section={section} />
          ))}
        </div>
        <nav className="help-toc card" aria-labelledby="help-toc-title">
          <p id="help-toc-title" className="eyebrow">
            On this page
          </p>
          <SectionLinks className="help-toc-links" />
        </nav>
      </div>
    </section>
  );
}
