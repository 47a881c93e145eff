import { createContext, useContext, useMemo, useState, type ReactNode } from "react";
import type { SettingsPageId } from "./pages";

export interface SettingsNavigation {
  currentPage: SettingsPageId;
  navigate: (page: SettingsPageId | "") => void;
}

const SettingsContext = createContext<SettingsNavigation | null>(null);

/** Which page of the settings book is shown; it lives as long as the book is open. */
export function SettingsProvider({ children }: { children: ReactNode }) {
  const [page, setPage] = useState<SettingsPageId | "">("home");
  const navigation = useMemo<SettingsNavigation>(
    () => ({ currentPage: page === "" ? "home" : page, navigate: setPage }),
    [page],
  );
  return <SettingsContext value={navigation}>{children}</SettingsContext>;
}

export function useSettings(): SettingsNavigation {
  const navigation = useContext(SettingsContext);
  if (!navigation) throw new Error("useSettings must be used within a SettingsProvider");
  return navigation;
}
