import { describe, expect, it, vi } from "vitest";
import { SoundPlayers, soundSource, type AudioLike } from "./soundPlayers";

const refused = () => Promise.reject(new Error("NotAllowedError"));

function fakeAudio(play: () => Promise<void> = () => Promise.resolve()): AudioLike {
  return { src: "", volume: 1, currentTime: 5, preload: "none", play };
}

describe("SoundPlayers", () => {
  it("keeps one player per reference, switches its source, clamps the volume and rewinds", () => {
    const play = vi.fn(() => Promise.resolve());
    const create = vi.fn(() => fakeAudio(play));
    const players = new SoundPlayers(create);

    const first = players.play("custom:a", "data:one", 80);
    expect(first).toMatchObject({ src: "data:one", volume: 0.8, currentTime: 0, preload: "auto" });

    first.currentTime = 3;
    const again = players.play("custom:a", "data:two", 150);
    expect(again).toBe(first);
    expect(again).toMatchObject({ src: "data:two", volume: 1, currentTime: 0 });
    expect(players.play("builtin:chew", "chew.mp3", -5).volume).toBe(0);
    expect(create).toHaveBeenCalledTimes(2);
    expect(play).toHaveBeenCalledTimes(3);

    players.drop("custom:a");
    expect(players.play("custom:a", "data:two", 50)).not.toBe(first);
  });

  it("ignores a refused playback", async () => {
    const players = new SoundPlayers(() => fakeAudio(refused));
    expect(() => players.play("builtin:happy", "happy.mp3", 50)).not.toThrow();
    await Promise.resolve();
  });
});

describe("soundSource", () => {
  const sounds = [{ id: "a1", name: "Bell", dataUrl: "data:audio/wav;base64,AA==", mimeType: "audio/wav" }];
  it.each([
    ["custom:a1", "data:audio/wav;base64,AA=="],
    ["custom:gone", null],
    ["builtin:gong", null],
    ["elsewhere", null],
  ])("%s", (ref, source) => {
    expect(soundSource(ref, sounds)).toBe(source);
  });

  it("finds every shipped sound", () => {
    for (const id of ["happy", "chew", "piano"]) expect(soundSource(`builtin:${id}`, [])).toBeTruthy();
  });
});
