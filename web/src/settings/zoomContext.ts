import { createContext, useContext } from "react";
import type { ZoomHandler } from "../state/zoom";

export interface ZoomControl {
  handler: ZoomHandler;
  level: number;
}

/** The root's zoom, handed to the Appearance page through the book. */
export const ZoomContext = createContext<ZoomControl | null>(null);

export function useZoomControl(): ZoomControl {
  const zoom = useContext(ZoomContext);
  if (!zoom) throw new Error("useZoomControl must be used within the settings book");
  return zoom;
}
