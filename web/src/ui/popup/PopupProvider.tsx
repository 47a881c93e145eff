import { createContext, lazy, Suspense, useContext, useMemo, useRef, useState, type ReactNode } from "react";
import type { ShownPopup } from "./types";

export interface PopupOptions {
  /** The dialog's accessible name, when its content has no title heading to name it. */
  label?: string;
}

export interface PopupControls {
  /** Shows `content` in the popup, replacing whatever it shows now. */
  open: (content: ReactNode, options?: PopupOptions) => void;
  close: () => void;
}

const PopupContext = createContext<PopupControls | null>(null);

// The layer's code loads with the first popup, not with the first screen.
const PopupLayer = lazy(() => import("./PopupLayer"));

/** Holds the one popup of the interface and draws it above everything else. */
export function PopupProvider({ children }: { children: ReactNode }) {
  const [shown, setShown] = useState<ShownPopup | null>(null);
  const [everShown, setEverShown] = useState(false);
  const lastKey = useRef(0);

  const controls = useMemo<PopupControls>(
    () => ({
      open: (content, options) => {
        setEverShown(true);
        // A fresh key each time, so a replacing form starts from scratch.
        lastKey.current += 1;
        setShown({ content, label: options?.label, key: lastKey.current });
      },
      close: () => {
        setShown(null);
      },
    }),
    [],
  );

  return (
    <PopupContext.Provider value={controls}>
      {children}
      {everShown && (
        <Suspense fallback={null}>
          <PopupLayer shown={shown} onClose={controls.close} />
        </Suspense>
      )}
    </PopupContext.Provider>
  );
}

export function usePopup(): PopupControls {
  const controls = useContext(PopupContext);
  if (!controls) throw new Error("usePopup must be used within PopupProvider");
  return controls;
}
