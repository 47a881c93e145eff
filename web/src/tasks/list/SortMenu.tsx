import { Check, X } from "lucide-react";
import { Dialog, Heading } from "react-aria-components";
import { Button, IconButton } from "../../ui/Button";
import { DEFAULT_GROUP_SORT, DEFAULT_TASK_SORT } from "./listState";
import type { ListState, SortDirection, SortMenuView } from "./types";

interface SortMenuProps {
  menu: SortMenuView;
  state: ListState;
  onChange: (patch: Partial<ListState>) => void;
  className?: string;
}

function DirectionSwitch({ value, onChange }: { value: SortDirection; onChange: (d: SortDirection) => void }) {
  return (
    <div className="direction-switch" role="group" aria-label="Sort direction">
      {(["asc", "desc"] as const).map((direction) => (
        <button
          key={direction}
          type="button"
          aria-pressed={value === direction}
          onClick={() => {
            onChange(direction);
          }}
        >
          {direction === "asc" ? "Asc" : "Desc"}
        </button>
      ))}
    </div>
  );
}

interface SortOption<Field extends string> {
  field: Field;
  label: string;
  description?: string;
  current: boolean;
}

function SortOptions<Field extends string>({
  options,
  onPick,
}: {
  options: readonly SortOption<Field>[];
  onPick: (field: Field) => void;
}) {
  return (
    <div className="sort-options">
      {options.map((option) => (
        <button
          key={option.field}
          type="button"
          className="sort-option"
          aria-pressed={option.current}
          onClick={() => {
            onPick(option.field);
          }}
        >
          <span className="sort-option-label">{option.label}</span>
          {option.description && <span className="sort-option-description">{option.description}</span>}
          {option.current && <Check className="sort-option-mark" size={14} aria-hidden="true" />}
        </button>
      ))}
    </div>
  );
}

/** The orders of the tasks in each group and of the groups themselves. */
export function SortMenu({ menu, state, onChange, className }: SortMenuProps) {
  const { taskSort, groupSort } = state;
  return (
    <Dialog className={["sort-menu", className].filter(Boolean).join(" ")} aria-label="Sort tasks">
      <header className="sort-menu-head">
        <div>
          <Heading slot="title" className="sort-menu-title">
            Sort &amp; order
          </Heading>
          <p className="muted">Within groups and across sections</p>
        </div>
        <IconButton
          label="Close sort menu"
          icon={X}
          onPress={() => {
            onChange({ sortMenuOpen: false });
          }}
        />
      </header>
      <section className="sort-section">
        <div className="sort-section-head">
          <h3 className="eyebrow">Tasks in each group</h3>
          <DirectionSwitch
            value={menu.taskDirection}
            onChange={(direction) => {
              onChange({ taskSort: { ...taskSort, direction } });
            }}
          />
        </div>
        <SortOptions
          options={menu.taskSorts}
          onPick={(field) => {
            onChange({ taskSort: { ...taskSort, field } });
          }}
        />
      </section>
      {menu.showSectionOrder && (
        <section className="sort-section">
          <div className="sort-section-head">
            <h3 className="eyebrow">Section order</h3>
            {menu.showSectionDirection && (
              <DirectionSwitch
                value={menu.groupDirection}
                onChange={(direction) => {
                  onChange({ groupSort: { ...groupSort, direction } });
                }}
              />
            )}
          </div>
          <SortOptions
            options={menu.groupSorts}
            onPick={(field) => {
              onChange({ groupSort: { ...groupSort, field } });
            }}
          />
        </section>
      )}
      <Button
        variant="ghost"
        className="sort-reset"
        onPress={() => {
          onChange({ taskSort: DEFAULT_TASK_SORT, groupSort: DEFAULT_GROUP_SORT });
        }}
      >
        Reset to defaults
      </Button>
    </Dialog>
  );
}
