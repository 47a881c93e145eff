import chew from "./assets/chew.mp3";
import happy from "./assets/happy.mp3";
import piano from "./assets/piano.mp3";
import type { CustomSound } from "../state/types";

const BUILTIN_SOURCES: Readonly<Record<string, string>> = { happy, chew, piano };

/** Where a reference's sound comes from: a shipped file, or an imported sound's data URL. */
export function soundSource(ref: string, customSounds: readonly CustomSound[]): string | null {
  if (ref.startsWith("builtin:")) return BUILTIN_SOURCES[ref.slice("builtin:".length)] ?? null;
  if (ref.startsWith("custom:")) {
    const id = ref.slice("custom:".length);
    return customSounds.find((sound) => sound.id === id)?.dataUrl ?? null;
  }
  return null;
}

/** The part of an audio element a player needs. */
export interface AudioLike {
  src: string;
  volume: number;
  currentTime: number;
  preload: string;
  play(): Promise<void>;
}

/** One player per reference, made on its first play, so each sound loads once. */
export class SoundPlayers<A extends AudioLike = HTMLAudioElement> {
  // The source as given: an element reports its own `src` made absolute.
  private readonly players = new Map<string, { player: A; source: string }>();

  constructor(private readonly create: (ref: string) => A) {}

  /** Plays `source` from its start at `volume` (0 to 100); the player is returned. */
  play(ref: string, source: string, volume: number): A {
    let entry = this.players.get(ref);
    if (!entry) {
      entry = { player: this.create(ref), source };
      entry.player.preload = "auto";
      entry.player.src = source;
      this.players.set(ref, entry);
    } else if (entry.source !== source) {
      entry.source = source;
      entry.player.src = source;
    }
    const { player } = entry;
    player.volume = Math.min(1, Math.max(0, volume / 100));
    player.currentTime = 0;
    // The engine may refuse to play (no gesture yet, no output); a click sound is not worth a word.
    player.play().catch(() => undefined);
    return player;
  }

  /** Forgets the player of a removed sound. */
  drop(ref: string): void {
    this.players.delete(ref);
  }
}
