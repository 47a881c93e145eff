import { useEffect, useState } from "react";

/**
 * Remembers what had the focus when an overlay opened and gives the focus back
 * to it once the overlay is gone, unless something else has taken it since.
 * A frame later, because the page beneath stays inert until every effect of
 * the overlay has been undone, which for an overlay that animates out happens
 * after its own clean-up.
 */
export function useReturnFocus(): void {
  const [returnTo] = useState(() => document.activeElement);
  useEffect(
    () => () => {
      requestAnimationFrame(() => {
        const focused = document.activeElement;
        const lost = focused === null || focused === document.body;
        if (lost && returnTo instanceof HTMLElement && returnTo.isConnected) returnTo.focus();
      });
    },
    [returnTo],
  );
}
