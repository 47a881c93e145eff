import { createContext, useContext, useMemo, useState, type ReactNode } from "react";
import type { RightPanelId } from "./panels";

export interface RightPanelControls {
  activePanel: RightPanelId | null;
  openPanel: (id: RightPanelId) => void;
  closePanel: () => void;
  /** Opens the panel, or closes it when it is the one open. */
  togglePanel: (id: RightPanelId) => void;
}

const RightPanelContext = createContext<RightPanelControls | null>(null);

export function RightPanelProvider({ children }: { children: ReactNode }) {
  const [activePanel, setActivePanel] = useState<RightPanelId | null>(null);
  const controls = useMemo<RightPanelControls>(
    () => ({
      activePanel,
      openPanel: setActivePanel,
      closePanel: () => {
        setActivePanel(null);
      },
      togglePanel: (id) => {
        setActivePanel((current) => (current === id ? null : id));
      },
    }),
    [activePanel],
  );
  return <RightPanelContext.Provider value={controls}>{children}</RightPanelContext.Provider>;
}

export function useRightPanel(): RightPanelControls {
  const controls = useContext(RightPanelContext);
  if (!controls) throw new Error("useRightPanel must be used within RightPanelProvider");
  return controls;
}
