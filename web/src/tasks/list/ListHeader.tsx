import { ArrowUpDown, CalendarCheck, Search } from "lucide-react";
import { Input, SearchField, ToggleButton } from "react-aria-components";
import { MultiChoice } from "./MultiChoice";
import type { ListState, ListView } from "./types";

interface ListHeaderProps {
  state: ListState;
  view: ListView | undefined;
  /** Below 640 px the rail gives way to a "Sort" toggle here. */
  narrow: boolean;
  onChange: (patch: Partial<ListState>) => void;
}

export function ListHeader({ state, view, narrow, onChange }: ListHeaderProps) {
  return (
    <div className="list-header">
      <SearchField
        className="list-search"
        aria-label="Search tasks by title, category, or tags"
        value={state.searchText}
        onChange={(searchText) => {
          onChange({ searchText });
        }}
      >
        <Search size={16} aria-hidden="true" />
        <Input placeholder="Search tasks, category, or tags…" />
      </SearchField>
      <MultiChoice
        label="Blocks"
        summary={view?.blockSelectionText ?? "All blocks"}
        choices={view?.blockChoices ?? []}
        selected={state.blockFilter}
        onChange={(blockFilter) => {
          onChange({ blockFilter });
        }}
      />
      {!state.categoryLocked && (
        <MultiChoice
          label="Categories"
          summary={view?.categorySelectionText ?? "All categories"}
          choices={view?.categoryChoices ?? []}
          selected={state.categoryFilter}
          onChange={(categoryFilter) => {
            onChange({ categoryFilter });
          }}
        />
      )}
      <ToggleButton
        className="list-toggle"
        isSelected={state.dueTodayOnly}
        onChange={(dueTodayOnly) => {
          onChange({ dueTodayOnly });
        }}
      >
        <CalendarCheck size={14} aria-hidden="true" />
        Due Today
      </ToggleButton>
      {narrow && (
        <ToggleButton
          className="list-toggle"
          isSelected={state.sortMenuOpen}
          onChange={(sortMenuOpen) => {
            onChange({ sortMenuOpen });
          }}
        >
          <ArrowUpDown size={14} aria-hidden="true" />
          Sort
        </ToggleButton>
      )}
    </div>
  );
}
