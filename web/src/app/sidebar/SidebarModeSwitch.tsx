import { ListTodo, Users, type LucideIcon } from "lucide-react";
import { Button, ToggleButton } from "react-aria-components";
import type { SidebarMode } from "../../state/types";
import { Tooltip } from "../../ui/Tooltip";
import { nextMode } from "./navItems";

const MODES: readonly { mode: SidebarMode; label: string; icon: LucideIcon | null }[] = [
  { mode: "tasks", label: "Tasks", icon: ListTodo },
  { mode: "social", label: "Social", icon: Users },
  { mode: "apps", label: "Apps", icon: null },
];

interface SidebarModeSwitchProps {
  mode: SidebarMode;
  labels: boolean;
  onChange: (mode: SidebarMode) => void;
}

/** Two side-by-side choices with labels; one button cycling all three modes without. */
export function SidebarModeSwitch({ mode, labels, onChange }: SidebarModeSwitchProps) {
  if (!labels) {
    const current = MODES.find((entry) => entry.mode === mode);
    const Icon = current?.icon;
    return (
      <div className="mode-switch compact">
        <Tooltip label="Toggle navigation mode" description={`Now: ${current?.label ?? ""}`} placement="right">
          <Button
            className="mode-cycle"
            aria-label="Toggle navigation mode"
            onPress={() => {
              onChange(nextMode(mode));
            }}
          >
            {Icon ? <Icon size={18} aria-hidden="true" /> : null}
          </Button>
        </Tooltip>
      </div>
    );
  }
  return (
    <div className="mode-switch" role="group" aria-label="Navigation mode">
      {MODES.filter((entry) => entry.mode !== "apps").map(({ mode: choice, label, icon: Icon }) => (
        <ToggleButton
          key={choice}
          className="mode-choice"
          isSelected={mode === choice}
          onChange={() => {
            onChange(choice);
          }}
        >
          {Icon ? <Icon size={15} aria-hidden="true" /> : null}
          <span>{label}</span>
        </ToggleButton>
      ))}
    </div>
  );
}
