// The account in the real window, against the local backend double (a real HTTP server over
// a real PostgreSQL): a person signs up from the Profile page and syncs, signs out while a
// run is under way, is refused a wrong password, and finds the session again after a
// restart; the sign-in route shows its page; a server that does not answer gives its message
// and leaves the window working. Stores are read back through the command line, which the
// open window answers.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { camera, controls, openSettingsPage, resizePage } from "./support/page.mjs";

const DOUBLE = fileURLToPath(new URL("../../tools/backend-double/", import.meta.url));
const PASSWORD = "orchard password 7";

/** Starts the backend double for this test; it stops after everything launched later. */
function startDouble(dirs) {
  const state = join(dirs.root, "double");
  mkdirSync(state);
  dirs.onCleanup(() => {
    execFileSync(join(DOUBLE, "stop.sh"), [state], { stdio: "ignore" });
  });
  execFileSync(join(DOUBLE, "start.sh"), [state], { stdio: "ignore" });
  const read = (name) => readFileSync(join(state, name), "utf8").trim();
  const url = read("url");
  return {
    env: { MORROWLY_BACKEND_URL: url, MORROWLY_BACKEND_KEY: read("key") },
    /** Changes the double's faults through its control interface. */
    faults: (body) =>
      fetch(`${url}/_double/faults`, { method: "POST", body: JSON.stringify(body) }).then((r) => assert.ok(r.ok)),
  };
}

const ACCOUNT = tid("account-section");
const SIGN_IN = tid("screen-sign-in");

/** The person's side of one open window. */
function person(window) {
  const { mark, click, type } = controls(window);
  const textOf = (selector) => window.script("return document.querySelector(arguments[0])?.innerText ?? null;", selector);
  const shows = (selector, wanted) =>
    waitFor(async () => {
      const text = await textOf(selector);
      return text !== null && (wanted instanceof RegExp ? wanted.test(text) : text.includes(wanted));
    }, `"${wanted}" in ${selector}`);
  const alert = (scope) => window.script("return document.querySelector(arguments[0] + ' [role=alert]')?.textContent ?? null;", scope);
  const submitForm = async (scope, email, password, button) => {
    await type(scope, "Email", email);
    await type(scope, "Password", password);
    await click(scope, button);
  };
  const openProfile = async () => {
    await openSettingsPage(window, "profile");
  };
  return { mark, click, type, textOf, shows, alert, submitForm, openProfile };
}

test("the account in the real window", async (t) => {
  const dirs = scratch(t);
  const double = startDouble(dirs);
  dirs.env = { ...dirs.env, ...double.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8" };
  const cli = coreCaller(dirs);
  const email = `window-${process.pid}@example.test`;

  let window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  let me = person(window);

  const shoot = camera(window, "account");
  /** Pictures at 800 × 600 and 1280 × 900 in both themes, back at 1280 × 900 afterwards. */
  const pictures = async (name, scrollTo) => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const theme of ["light", "dark"]) {
        cli("settings.setTheme", [theme]);
        if (scrollTo) await window.script(`document.querySelector(arguments[0]).scrollIntoView({ block: "end" });`, scrollTo);
        await shoot(`${name}-${width}x${height}-${theme}`);
      }
    }
    cli("settings.setTheme", ["light"]);
  };
  const go = (path) => window.script("history.pushState(null, '', arguments[0]); dispatchEvent(new PopStateEvent('popstate'));", path);

  await t.test("the /auth/sign-in route shows the sign-in card, its heading following the mode", async () => {
    await go("/auth/sign-in");
    await me.shows(`${SIGN_IN} h1`, "Sign in");
    const width = await window.script(
      "return document.querySelector(arguments[0] + ' .card').getBoundingClientRect().width;",
      SIGN_IN,
    );
    assert.ok(width <= 384, `the card is ${width} px wide`);
    await pictures("sign-in-page");
    await me.click(SIGN_IN, "Need an account? Sign up");
    await me.shows(`${SIGN_IN} h1`, "Sign up");
    await me.mark(SIGN_IN, "Have an account? Sign in", "button");
    await go("/");
    await waitFor(() => window.visible(tid("screen-home")), "the home screen again");
  });

  await t.test("signing up from the Profile page shows the account, and Sync now ends Synced", async () => {
    cli("tasks.addTask", [{ title: "Written before signing up" }]);
    await me.openProfile();
    await me.shows(ACCOUNT, "Sign in to sync your tasks across devices.");
    await me.mark(ACCOUNT, "Email", "field");
    await pictures("profile-signed-out", ACCOUNT);

    await me.click(ACCOUNT, "Need an account? Sign up");
    await me.submitForm(ACCOUNT, email, PASSWORD, "Create account");
    await me.shows(ACCOUNT, `Signed in as ${email}`);
    assert.equal(cli("session.getState").status, "signedIn");

    await me.click(ACCOUNT, "Sync now");
    await me.shows(tid("sync-status"), /^Synced$/);
    await pictures("profile-signed-in", ACCOUNT);

    // Another machine of the same person receives the task the sync sent.
    const other = { ...dirs, data: join(dirs.root, "other-data") };
    const elsewhere = coreCaller(other);
    assert.deepEqual(elsewhere("session.signIn", [email, PASSWORD]), { error: null });
    assert.ok(elsewhere("tasks.getState").tasks.some((task) => task.title === "Written before signing up"));
  });

  await t.test("signing out while a sync runs shows the form at once and loses no task", async () => {
    cli("tasks.addTask", [{ title: "Written while the server is slow" }]);
    const before = cli("tasks.getState").tasks.map((task) => task.title).sort();
    await double.faults({ delayNext: 1, delayMs: 3000, path: "/rest/v1/tasks" });
    await me.click(ACCOUNT, "Sync now");
    await me.shows(tid("sync-status"), "Syncing…");
    await me.click(ACCOUNT, "Sign out");
    await me.mark(ACCOUNT, "Email", "field");
    assert.equal(cli("sync.getState").status, "syncing", "the form came back before the run ended");

    await waitFor(() => cli("sync.getState").status !== "syncing", "the run under way to end");
    assert.equal(cli("session.getState").status, "signedOut");
    assert.deepEqual(cli("tasks.getState").tasks.map((task) => task.title).sort(), before);
  });

  await t.test("a wrong password is refused with the service's text, and the right one signs in", async () => {
    await me.submitForm(ACCOUNT, email, "not the password", "Sign in");
    await waitFor(async () => (await me.alert(ACCOUNT)) === "Invalid login credentials", "the refusal");
    assert.equal(cli("session.getState").status, "signedOut");

    await me.type(ACCOUNT, "Password", PASSWORD);
    await me.click(ACCOUNT, "Sign in");
    await me.shows(ACCOUNT, `Signed in as ${email}`);
    await me.shows(tid("sync-status"), /^Synced$/);
  });

  await t.test("after a restart on the same data folder the person is still signed in", async () => {
    await window.quit();
    await window.close();
    window = await openWindow(dirs);
    me = person(window);
    await waitFor(() => window.visible(tid("screen-home")), "the home screen after the restart");
    await me.openProfile();
    await me.shows(ACCOUNT, `Signed in as ${email}`);
    assert.equal(await window.visible(`${ACCOUNT} form`), false);
  });
});

test("a server that does not answer gives its message and the window keeps working", async (t) => {
  const dirs = scratch(t);
  dirs.env = {
    ...dirs.env,
    // Nobody listens on the discard port of the loopback.
    MORROWLY_BACKEND_URL: "http://127.0.0.1:9",
    MORROWLY_BACKEND_KEY: "sb_publishable_unanswered_key_for_tests_000001",
  };
  const cli = coreCaller(dirs);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const me = person(window);

  await me.openProfile();
  await me.submitForm(ACCOUNT, "nobody@example.test", PASSWORD, "Sign in");
  await waitFor(async () => /Couldn't connect to server/.test((await me.alert(ACCOUNT)) ?? ""), "the connection error");
  assert.equal(cli("session.getState").status, "signedOut");

  await me.click(ACCOUNT, "Need an account? Sign up");
  await me.mark(ACCOUNT, "Create account", "button");
  assert.equal(await me.alert(ACCOUNT), null);
  await me.click(tid("settings-back"), "", "self");
  await waitFor(() => window.visible(tid("settings-card-profile")), "the overview again");
});
