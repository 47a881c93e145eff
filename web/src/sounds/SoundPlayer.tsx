import { useEffect, useLayoutEffect, useRef } from "react";
import { onEvent } from "../bridge/client";
import type { CustomSound } from "../state/types";
import { SoundPlayers, soundSource } from "./soundPlayers";

/**
 * Plays what the core asks for (`play-sound`), for the whole window. Its element records
 * each play it starts (`data-started`, `data-started-ref`) and each that the engine really
 * began (`data-playing`, `data-playing-ref`), so a test can tell a request from a sound.
 */
export function SoundPlayer({ customSounds }: { customSounds: readonly CustomSound[] }) {
  const marker = useRef<HTMLSpanElement>(null);
  const sounds = useRef(customSounds);
  useLayoutEffect(() => {
    sounds.current = customSounds;
  });

  useEffect(() => {
    const count = (name: string, ref: string) => {
      const element = marker.current;
      if (!element) return;
      element.dataset[name] = String(Number(element.dataset[name] ?? 0) + 1);
      element.dataset[`${name}Ref`] = ref;
    };
    const players = new SoundPlayers((ref) => {
      const audio = new Audio();
      audio.addEventListener("playing", () => {
        count("playing", ref);
      });
      return audio;
    });
    const stopPlaying = onEvent("play-sound", ({ ref, volume }) => {
      const source = soundSource(ref, sounds.current);
      if (!source) return;
      count("started", ref);
      players.play(ref, source, volume);
    });
    const stopDropping = onEvent("sound-removed", ({ ref }) => {
      players.drop(ref);
    });
    return () => {
      stopPlaying();
      stopDropping();
    };
  }, []);

  return <span ref={marker} hidden data-testid="sound-player" />;
}
