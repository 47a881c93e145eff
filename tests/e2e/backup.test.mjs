// Export and restore of every store: through the command line into an empty data folder,
// through the command line into a running window that then shows the restored task, and
// through the profile page's two buttons and the desktop's real file chooser.
import assert from "node:assert/strict";
import { existsSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { coreCaller, openWindow, pickFile, runCli, scratch, tid, waitFor, xdotool } from "./support/harness.mjs";
import { camera, controls, openSettingsPage, resizePage } from "./support/page.mjs";

const NOW = "2026-03-02T10:00:00";
const SECTION = tid("backup-section");

const copiesIn = (folder) => readdirSync(folder).filter((name) => name.startsWith("morrowly.db.before-restore-"));

// The save dialog offers a name of its own: select it all and type the whole path over it.
async function saveAs(title, path) {
  const chooser = await waitFor(() => {
    try {
      return xdotool("search", "--onlyvisible", "--name", `^${title}$`).split("\n")[0];
    } catch {
      return null; // no such window yet
    }
  }, `the save dialog "${title}"`);
  xdotool("windowfocus", "--sync", chooser);
  xdotool("key", "--window", chooser, "--clearmodifiers", "ctrl+a");
  xdotool("type", "--window", chooser, "--delay", "5", path);
  await sleep(200);
  xdotool("key", "--window", chooser, "--clearmodifiers", "Return");
}

test("export and restore of every store", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const folder = (name) => ({ ...dirs, data: join(dirs.root, name) });
  const cli = (data, ...args) => runCli(["--data-dir", data, ...args], dirs.env);
  const backup = join(dirs.root, "everything.json");

  const source = folder("source");
  const fromSource = coreCaller(source);
  assert.equal(cli(source.data, "add", "Renew the passport").status, 0);
  fromSource("settings.setZoomLevel", [1.25]);
  fromSource("pomodoro.skipToNextPhase");

  await t.test("the command line round trip into an empty folder", () => {
    const exported = cli(source.data, "export", backup);
    assert.equal(exported.status, 0, exported.stderr);
    assert.equal(exported.stdout, `Exported every store to ${backup}.\n`);

    const empty = folder("empty");
    const restored = cli(empty.data, "restore", backup);
    assert.equal(restored.status, 0, restored.stderr);
    const [copy] = copiesIn(empty.data);
    assert.match(copy, /^morrowly\.db\.before-restore-\d{8}-\d{6}$/);
    assert.equal(
      restored.stdout,
      "Restored settings, tasks and focus timer; calendar connections went back to the defaults. " +
        `The previous data was kept in ${join(empty.data, copy)}.\n`,
    );
    const fromEmpty = coreCaller(empty);
    for (const method of ["tasks.getState", "settings.getState", "pomodoro.getState"])
      assert.deepEqual(fromEmpty(method), fromSource(method), method);

    // A damaged file is refused in one line, and the folder keeps what it had.
    writeFileSync(join(dirs.root, "cut.json"), '{"format": "morrowly-backup", "version": 1, "stores": {');
    const refused = cli(empty.data, "restore", join(dirs.root, "cut.json"));
    assert.equal(refused.status, 1);
    assert.equal(refused.stderr, `morrowly: nothing was restored: ${join(dirs.root, "cut.json")}: the file is not valid JSON\n`);
    assert.equal(copiesIn(empty.data).length, 1);
    assert.deepEqual(fromEmpty("tasks.getState"), fromSource("tasks.getState"));
  });

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const shows = (text) =>
    waitFor(() => window.script("return document.body.innerText.includes(arguments[0]);", text), `"${text}" on screen`);

  await t.test("a restore from the command line reaches the running window, which shows it", async () => {
    const restored = cli(dirs.data, "restore", backup);
    assert.equal(restored.status, 0, restored.stderr);
    assert.match(restored.stdout, /^Restored settings, tasks and focus timer/);
    await shows("Renew the passport");
    assert.equal(copiesIn(dirs.data).length, 1);
  });

  await t.test("the profile page exports and restores through the desktop's file chooser", async () => {
    // The restored zoom would move the page under WebDriver's pointer.
    coreCaller(dirs)("settings.setZoomLevel", [1]);
    await openSettingsPage(window, "profile");
    await waitFor(() => window.visible(SECTION), "the backup section");
    const { click } = controls(window);
    const status = () => window.text(tid("backup-status"));

    const saved = join(dirs.root, "from-the-page.json");
    await click(SECTION, "Export all data");
    await saveAs("Export all data", saved);
    await waitFor(async () => (await status()) === "Exported all data to from-the-page.json.", "the export's line");
    assert.ok(existsSync(saved));

    const shoot = camera(window, "backup");
    await resizePage(window, 800, 600);
    for (const theme of ["light", "dark"]) {
      coreCaller(dirs)("settings.setTheme", [theme]);
      await window.script(`document.querySelector(arguments[0]).scrollIntoView({ block: "end" });`, SECTION);
      await shoot(`profile-800x600-${theme}`);
    }

    // The task added after the export goes again when the page restores the file.
    assert.equal(cli(dirs.data, "add", "Added after the export").status, 0);
    await click(SECTION, "Restore from file…");
    await waitFor(() => window.visible(tid("backup-confirm")), "the confirmation");
    await shoot("profile-confirm-800x600-dark");
    await click(tid("backup-confirm"), "Choose file and restore");
    await pickFile("Restore from a backup", saved);
    await waitFor(async () => (await status())?.startsWith("Restored settings, tasks"), "the restore's line");
    assert.match(await status(), /The previous data was kept in morrowly\.db\.before-restore-\d{8}-\d{6}(-\d+)?, beside the data file\.$/);
    const titles = coreCaller(dirs)("tasks.getState").tasks.map((task) => task.title);
    assert.ok(titles.includes("Renew the passport"));
    assert.ok(!titles.includes("Added after the export"));
    assert.equal(copiesIn(dirs.data).length, 2);
  });
});
