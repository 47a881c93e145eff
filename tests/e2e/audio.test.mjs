// Sounds in the real window: a person picks "Chew" on the audio page and completes a task, and
// the window really plays it; a file over 512 KB and text named ".mp3" are refused with their
// messages and nothing stored; a small MP3 is imported, selected, previewed and removed; muting
// shows "Muted" and disables Preview. The stores are read back through the command line, which
// the open window answers.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { coreCaller, openWindow, pickFile, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { camera, controls, openSettingsPage, resizePage } from "./support/page.mjs";

// 10:00 on a Thursday in New York, inside the Work block.
const NOW = "2026-01-15T15:00:00.000Z";
const PAGE = tid("audio-page");
const PLAYER = tid("sound-player");
const CHOOSER = "Choose audio file";
const CHIME = readFileSync(new URL("../../web/src/sounds/assets/chew.mp3", import.meta.url));

test("sounds and the audio page in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  cli("blocks.saveBlocks", [[{ name: "Work", startMinutes: 540, endMinutes: 1020 }]]);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const { click } = controls(window);
  const shoot = camera(window, "audio");

  const openAudioPage = async () => {
    await openSettingsPage(window, "audio");
    await waitFor(() => window.visible(`${PAGE} ${tid("audio-subtitle")}`), "the audio page");
  };
  const subtitle = () => window.text(tid("audio-subtitle"));
  const audioPrefs = () => cli("settings.getState").audioPrefs;
  /** What the window's player has started and what the engine really began playing. */
  const player = () =>
    window.script(
      `const p = document.querySelector(arguments[0]).dataset;
       return { started: Number(p.started ?? 0), startedRef: p.startedRef ?? null,
                playing: Number(p.playing ?? 0), playingRef: p.playingRef ?? null };`,
      PLAYER,
    );
  const heardPlaying = async (ref, before) =>
    waitFor(async () => {
      const now = await player();
      return now.playing > before.playing && now.playingRef === ref;
    }, `the window playing ${ref}`);
  const announced = (role, text) =>
    waitFor(async () => (await window.text(`${PAGE} [role="${role}"]`)) === text, `the ${role} "${text}"`);
  const importFile = async (name, content) => {
    const path = join(dirs.root, name);
    writeFileSync(path, content);
    await waitFor(async () => (await window.text(tid("audio-choose-file"))) === "Choose audio file", "the import button");
    await click(PAGE, "Choose audio file");
    await waitFor(async () => (await window.text(tid("audio-choose-file"))) === "Importing…", "Importing…");
    await pickFile(CHOOSER, path);
  };

  await t.test("choosing Chew and completing a task plays Chew in the window", async () => {
    await openAudioPage();
    assert.equal(await subtitle(), "Happy · 80% volume");
    assert.equal(await window.text(`${PAGE} .audio-empty`), "No imported sounds yet.");
    await click(tid("audio-sound-select"), "", "self");
    assert.deepEqual(
      await window.script(
        `return [...document.querySelectorAll('[role="listbox"] section, [role="listbox"] [role="group"]')]
           .map((g) => g.textContent);`,
      ),
      ["Built-inHappyChewPiano"],
    );
    await click(PAGE, "Chew", "option");
    await waitFor(() => audioPrefs().taskClickSoundId === "builtin:chew", "Chew stored");
    await waitFor(async () => (await subtitle()) === "Chew · 80% volume", "the subtitle naming Chew");

    await window.press("Escape");
    await waitFor(async () => !(await window.visible(PAGE)), "the settings to close");
    await window.press("ctrl+k");
    xdotool("type", "--delay", "15", "@today Water the plants %Work");
    await window.press("Return");
    await waitFor(async () => (await window.text(".focused-title")) === "Water the plants", "the task on the focus card");

    const before = await player();
    await click(tid("focus-card"), "Mark as complete");
    await waitFor(() => cli("tasks.getState").tasks[0].done === true, "the task done in the store");
    await heardPlaying("builtin:chew", before);
    assert.equal((await player()).startedRef, "builtin:chew");
  });

  await t.test("a file over 512 KB and text named .mp3 are refused and nothing is stored", async () => {
    await openAudioPage();
    const tooLarge = Buffer.alloc(524_289);
    for (let at = 0; at < tooLarge.length; at += CHIME.length) CHIME.copy(tooLarge, at);
    await importFile("long chime.mp3", tooLarge);
    await announced("alert", "That file is too large. Keep custom sounds under 512 KB.");

    await importFile("notes.mp3", "These are words, not a song.\n");
    await announced("alert", "Choose an audio file (.mp3, .wav, .ogg, .m4a, or .aac).");

    assert.deepEqual(cli("settings.getState").customSounds, []);
    assert.equal(audioPrefs().taskClickSoundId, "builtin:chew");
    assert.equal(await window.text(`${PAGE} [role="status"]`), "");
  });

  await t.test("a small MP3 is imported and selected, plays from the page, and is removed", async () => {
    await importFile("Door Bell.mp3", CHIME);
    await announced("status", 'Imported "Door Bell" and selected it for task clicks.');
    assert.equal(await window.text(`${PAGE} [role="alert"]`), "");
    const [sound] = cli("settings.getState").customSounds;
    assert.equal(sound.name, "Door Bell");
    assert.equal(sound.mimeType, "audio/mpeg");
    assert.equal(sound.dataUrl, `data:audio/mpeg;base64,${CHIME.toString("base64")}`);
    const ref = `custom:${sound.id}`;
    assert.equal(audioPrefs().taskClickSoundId, ref);
    await waitFor(async () => (await subtitle()) === "Door Bell · 80% volume", "the subtitle naming the import");
    const row = tid(`imported-sound-${sound.id}`);
    assert.equal(await window.text(`${row} .audio-status`), "Selected for task clicks");

    const before = await player();
    await click(row, "Preview");
    await heardPlaying(ref, before);

    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        await window.script(`document.querySelector('${PAGE}').scrollIntoView({ block: "start" });`);
        await shoot(`${width}x${height}-${theme}`);
      }
    }
    cli("settings.setTheme", ["light"]);

    await click(row, "Remove");
    await waitFor(() => cli("settings.getState").customSounds.length === 0, "the sound removed from the store");
    assert.equal(audioPrefs().taskClickSoundId, "builtin:happy");
    await waitFor(async () => (await window.text(`${PAGE} .audio-empty`)) === "No imported sounds yet.", "the empty list");
    assert.equal(await subtitle(), "Happy · 80% volume");
  });

  await t.test("muted, the subtitle says so and Preview is disabled", async () => {
    await click(tid("audio-enable"), "", "self");
    await waitFor(() => audioPrefs().soundEnabled === false, "sound off in the store");
    await waitFor(async () => (await subtitle()) === "Muted", "Muted");
    assert.equal(await window.attribute(tid("audio-preview"), "data-disabled"), "true");
    assert.equal(await window.attribute(tid("audio-speaker"), "data-muted"), "true");
    await shoot("muted");
  });
});
