import {
  ArrowUpDown,
  CheckCircle2,
  Circle,
  FolderKanban,
  History,
  LayoutList,
  Timer,
  type LucideIcon,
} from "lucide-react";
import { Fragment } from "react";
import { Button as AriaButton } from "react-aria-components";
import { Tooltip } from "../../ui/Tooltip";
import { TIP_DELAY_MS } from "./RowChips";
import type { RailButtonId, ListView } from "./types";

const ICONS: Record<RailButtonId, LucideIcon> = {
  all: LayoutList,
  block: Timer,
  category: FolderKanban,
  unfinished: Circle,
  completed: CheckCircle2,
  history: History,
  sort: ArrowUpDown,
};

// A divider goes before these: views, then status filters, then the order.
const GROUP_STARTS = new Set<RailButtonId>(["unfinished", "sort"]);

interface SideRailProps {
  rail: ListView["rail"];
  onPress: (id: RailButtonId) => void;
}

/** The pill at the window's right edge: view modes, status filters and the sort menu. */
export function SideRail({ rail, onPress }: SideRailProps) {
  return (
    <nav className={`side-rail tint-${rail.tint}`} aria-label="Task views">
      {rail.buttons.map((button) => {
        const Icon = ICONS[button.id];
        return (
          <Fragment key={button.id}>
            {GROUP_STARTS.has(button.id) && <span className="rail-divider" aria-hidden="true" />}
            <Tooltip label={button.title} description={button.description} placement="left" delay={TIP_DELAY_MS}>
              <AriaButton
                className="rail-button"
                aria-label={button.title}
                aria-pressed={button.active}
                data-rail={button.id}
                onPress={() => {
                  onPress(button.id);
                }}
              >
                <Icon size={16} aria-hidden="true" />
              </AriaButton>
            </Tooltip>
          </Fragment>
        );
      })}
    </nav>
  );
}
