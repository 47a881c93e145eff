import { useEffect, useState } from "react";

export const NOW_REFRESH_MS = 60_000;

/** The now line's minute: the core's reading, moved on by the minutes since, once a minute. */
export function useNowMinute(readMinute: number): number {
  const [passed, setPassed] = useState({ from: readMinute, minutes: 0 });
  useEffect(() => {
    const began = Date.now();
    const timer = window.setInterval(() => {
      setPassed({ from: readMinute, minutes: Math.floor((Date.now() - began) / NOW_REFRESH_MS) });
    }, NOW_REFRESH_MS);
    return () => {
      window.clearInterval(timer);
    };
  }, [readMinute]);
  const minutes = passed.from === readMinute ? passed.minutes : 0;
  return Math.min(1439, readMinute + minutes);
}
