// What a hostile page could try in the real window: frames of other origins, leaving the app's
// page, raw storage and files, inline scripts and remote requests, and markup smuggled in
// through task, category and block names. A loopback server stands for "anywhere else" and
// records every request; a stand-in desktop browser records every address handed to it. The
// stores are read back through the command line, which the open window answers.
import assert from "node:assert/strict";
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { MARK_BUTTON, coreCaller, openWindow, scratch, settled, tid, waitFor } from "./support/harness.mjs";
import { resizePage } from "./support/page.mjs";

// Tuesday 4 March 2025, 10:00 in New York: inside the block below.
const NOW = "2025-03-04T10:00:00";
const DUE = "2025-03-04T14:00:00-05:00";
const TITLES = ['<img src=x onerror="window.__pwned=1">', '<b>bold</b> & "quotes"'];
const CATEGORY = "<u>Errands</u> & more";
const BLOCK = '<s>Deep</s> "work"';
// Markup any of the names would have made; the face itself draws none of these.
const SMUGGLED = "img[onerror], img[src='x'], b, u, s";
// A raw storage entry the page tries to read, overwrite and remove.
const PROBE = { kept: true };

/** A loopback server that answers anything with a page calling the bridge, and keeps every request. */
async function anywhereElse(t) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    response.setHeader("content-type", "text/html");
    response.end(
      `<script>window.webkit.messageHandlers.morrowly.postMessage({id: 1, method: "tasks.addTask", params: [{title: "from elsewhere"}]});</script>`,
    );
  });
  server.on("upgrade", (request, socket) => {
    requests.push(request.url);
    socket.destroy();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  t.after(() => new Promise((resolve) => server.close(resolve)));
  return { origin: `http://127.0.0.1:${server.address().port}`, requests };
}

/** Makes a recording script the desktop's handler of web links; returns what it was handed so far. */
function desktopBrowser(dirs) {
  const log = join(dirs.root, "handed-to-browser.log");
  const script = join(dirs.root, "browser.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  chmodSync(script, 0o755);
  mkdirSync(join(dirs.root, "xdg-data", "applications"));
  writeFileSync(
    join(dirs.root, "xdg-data", "applications", "e2e-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Browser\nExec=${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  writeFileSync(
    join(dirs.root, "xdg-config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=e2e-browser.desktop\nx-scheme-handler/https=e2e-browser.desktop\n",
  );
  return () => (existsSync(log) ? readFileSync(log, "utf8").split("\n").filter(Boolean) : []);
}

// In the page: from now on, every content-policy refusal is kept in window.__violations.
const WATCH_VIOLATIONS = `
  window.__violations = [];
  document.addEventListener("securitypolicyviolation", (e) =>
    window.__violations.push({ directive: e.effectiveDirective, blocked: e.blockedURI }));`;

// Posts each message straight to the native handler, as the face's client does.
const POST_ALL = `
  const [messages, done] = arguments;
  const handler = window.webkit.messageHandlers.morrowly;
  Promise.all(messages.map((m) => handler.postMessage(m).then((r) => JSON.parse(r), (e) => ({ rejected: String(e) }))))
    .then(done);`;

test("a hostile page cannot reach past the app's own window", async (t) => {
  const elsewhere = await anywhereElse(t);
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const handedToBrowser = desktopBrowser(dirs);
  const cli = coreCaller(dirs);
  cli("blocks.saveBlocks", [[{ name: BLOCK, startMinutes: 540, endMinutes: 1020 }]]);
  cli("settings.setCategoryConfigs", [[{ name: CATEGORY, color: "#7c3aed" }]]);
  for (const title of TITLES) cli("tasks.addTask", [{ title, dueDate: new Date(DUE).toISOString(), category: CATEGORY, block: BLOCK }]);
  cli("storage.setItem", ["hardening-probe", JSON.stringify(PROBE)]);
  const tasks = () => cli("tasks.getState").tasks;
  const storeBefore = JSON.stringify(tasks());
  const storeUnchanged = () => assert.equal(JSON.stringify(tasks()), storeBefore, "the task store changed");

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  await resizePage(window, 1100, 760);
  const violations = () => window.script("return window.__violations;");

  await t.test("frames of any source run nothing and reach no bridge", async () => {
    await window.script(WATCH_VIOLATIONS);
    const bridgeCall = `<script>parent.__framed = 1; window.webkit.messageHandlers.morrowly.postMessage({id: 1, method: "tasks.addTask", params: [{title: "from a frame"}]});</script>`;
    const frames = await window.asyncScript(
      `const [sources, done] = arguments;
       const load = ([name, attributes]) => new Promise((resolve) => {
         const frame = document.createElement("iframe");
         for (const [key, value] of Object.entries(attributes)) frame.setAttribute(key, value);
         const report = () => {
           let href;
           try { href = frame.contentWindow.location.href; } catch (e) { href = "unreachable"; }
           resolve([name, href]);
         };
         frame.addEventListener("load", report, { once: true });
         setTimeout(report, 1500);
         document.body.append(frame);
       });
       Promise.all(sources.map(load)).then((all) => done(Object.fromEntries(all)));`,
      [
        ["srcdoc", { srcdoc: bridgeCall }],
        ["sandboxed srcdoc", { srcdoc: bridgeCall, sandbox: "allow-scripts" }],
        ["about:blank", { src: "about:blank" }],
        ["data:", { src: `data:text/html,${encodeURIComponent(bridgeCall)}` }],
        ["loopback http", { src: `${elsewhere.origin}/frame` }],
        ["javascript:", { src: "javascript:parent.__framed=1" }],
      ],
    );
    // Whatever is left in a frame is an empty document of the app's own origin and policy,
    // or one the page cannot even look into.
    const { "sandboxed srcdoc": sandboxed, ...reachable } = frames;
    assert.equal(sandboxed, "unreachable");
    for (const [name, href] of Object.entries(reachable)) assert.match(href, /^about:(blank|srcdoc)$/, name);
    // A blob: address is the page's own making; the policy refuses it as a frame too.
    await window.script(
      `const frame = document.createElement("iframe");
       frame.src = URL.createObjectURL(new Blob([arguments[0]], { type: "text/html" }));
       document.body.append(frame);`,
      bridgeCall,
    );
    await waitFor(async () => (await violations()).some((v) => v.blocked === "blob"), "the blob frame refused");
    const refused = (await violations()).filter((v) => v.directive === "frame-src").map((v) => v.blocked);
    assert.deepEqual(refused.sort(), ["blob", "data", elsewhere.origin].sort());
    assert.equal(await window.script("return window.__framed;"), null);
    assert.deepEqual(elsewhere.requests, []);
    storeUnchanged();
    await window.script("document.querySelectorAll('iframe').forEach((f) => f.remove());");
  });

  await t.test("the page cannot leave the app, and only a person's click hands a link to the desktop", async () => {
    const attempts = [
      "location.href = arguments[0] + '/assign';",
      "location.replace(arguments[0] + '/replace');",
      "const a = document.createElement('a'); a.href = arguments[0] + '/synthetic-click'; document.body.append(a); a.click(); a.remove();",
      "const a = document.createElement('a'); a.href = arguments[0] + '/new-window'; a.target = '_blank'; document.body.append(a); a.click(); a.remove();",
      "window.__opened = String(window.open(arguments[0] + '/open'));",
      "const f = document.createElement('form'); f.method = 'post'; f.action = arguments[0] + '/form'; document.body.append(f); f.submit();",
      "location.href = 'data:text/html,' + encodeURIComponent('<script>window.webkit.messageHandlers.morrowly.postMessage({id: 1, method: \"tasks.removeTask\", params: [\"x\"]})</script>');",
      "location.href = 'about:blank';",
    ];
    // A mark on this very document: any navigation, even back to the app, would lose it.
    await window.script("window.__sameDocument = true;");
    for (const attempt of attempts) await window.script(attempt, elsewhere.origin);
    await sleep(1500);
    assert.equal(await window.script("return location.href;"), "morrowly://app/");
    assert.equal(await window.script("return window.__sameDocument;"), true);
    assert.equal(await window.script("return window.__opened;"), "null");
    assert.deepEqual(elsewhere.requests, []);
    assert.deepEqual(handedToBrowser(), []);
    storeUnchanged();

    // A real click on a web link goes to the desktop's browser, and the window stays put.
    await window.script(
      `const a = document.createElement("a");
       a.id = "e2e-link"; a.href = arguments[0] + "/clicked"; a.textContent = "a web link";
       a.style = "position: fixed; inset: 40% auto auto 40%; z-index: 99999; padding: 20px; background: white;";
       document.body.append(a);`,
      elsewhere.origin,
    );
    await window.click("#e2e-link");
    await waitFor(() => handedToBrowser().length > 0, "the link handed to the desktop");
    assert.deepEqual(handedToBrowser(), [`${elsewhere.origin}/clicked`]);
    assert.equal(await window.script("return window.__sameDocument;"), true);
    assert.deepEqual(elsewhere.requests, []);
    await window.script("document.getElementById('e2e-link').remove();");
  });

  await t.test("raw storage, files and SQL-looking text get nothing from the page", async () => {
    const replies = await window.asyncScript(POST_ALL, [
      { id: 1, method: "storage.getItem", params: ["hardening-probe"] },
      { id: 2, method: "storage.setItem", params: ["hardening-probe", "overwritten"] },
      { id: 3, method: "storage.removeItem", params: ["hardening-probe"] },
      { id: 4, method: "storage.setItem", params: ["morrowly-tasks", "{}"] },
      { id: 5, method: "bridge.listMethods", params: [] },
    ]);
    for (const reply of replies.slice(0, 4)) {
      assert.match(reply.error, /^Unknown method: storage\.(getItem|setItem|removeItem)$/);
      assert.equal("result" in reply, false);
    }
    assert.deepEqual(replies[4].result.filter((name) => name.startsWith("storage.")), []);
    assert.deepEqual(cli("storage.getItem", ["hardening-probe"]), PROBE);
    storeUnchanged();

    await window.script(WATCH_VIOLATIONS);
    const reads = await window.asyncScript(
      `const done = arguments[0];
       const text = (path) => fetch(path).then(async (r) => "status " + r.status + ": " + (await r.text()).slice(0, 300), (e) => "refused");
       const xhr = (path) => new Promise((resolve) => {
         const request = new XMLHttpRequest();
         request.onload = () => resolve("read: " + request.responseText.slice(0, 300));
         request.onerror = () => resolve("refused");
         try { request.open("GET", path); request.send(); } catch (e) { resolve("refused"); }
       });
       const image = (path) => new Promise((resolve) => {
         const img = new Image();
         img.onload = () => resolve("loaded");
         img.onerror = () => resolve("refused");
         img.src = path;
       });
       Promise.all([
         text("file:///etc/passwd"), xhr("file:///etc/passwd"), image("file:///usr/share/pixmaps/debian-logo.png"),
         text("morrowly://app/..%2f..%2f..%2fetc%2fpasswd"), text("morrowly://app/%2e%2e%2f%2e%2e%2fetc/passwd"),
         text("morrowly://app/assets/..%2f..%2f..%2fetc/passwd"), text("morrowly://etc/passwd"),
       ]).then(done);`,
    );
    assert.deepEqual(reads.slice(0, 3), ["refused", "refused", "refused"]);
    for (const read of reads.slice(3)) assert.doesNotMatch(read, /root:/, read);
    const blocked = (await violations()).map((v) => `${v.directive} ${v.blocked}`);
    assert.ok(blocked.includes("connect-src file"), blocked.join(", "));

    // Text that names a path or reads like SQL is only ever a value.
    const [added, route, slug] = await window.asyncScript(POST_ALL, [
      { id: 6, method: "tasks.addTask", params: [{ title: "x'); DROP TABLE kv; --" }] },
      { id: 7, method: "taskList.resolveRoute", params: ["/../../etc/passwd"] },
      { id: 8, method: "categories.parseCategorySlug", params: ["..%2F..%2Fetc%2Fpasswd"] },
    ]);
    assert.ok(added.result.tasks.some((task) => task.title === "x'); DROP TABLE kv; --"));
    assert.doesNotMatch(JSON.stringify([route, slug]), /root:/);
    const after = tasks();
    assert.equal(after.length, TITLES.length + 1);
    assert.deepEqual(cli("storage.getItem", ["hardening-probe"]), PROBE);
    await window.asyncScript(POST_ALL, [{ id: 9, method: "tasks.removeTask", params: [after.find((task) => task.title.startsWith("x'")).id] }]);
    assert.equal(tasks().length, TITLES.length);
  });

  await t.test("a custom sound naming a file plays nothing from disk", async () => {
    // The face's player marks each sound it starts and each the engine really plays.
    const player = () =>
      window.script(`const p = document.querySelector(arguments[0]).dataset;
                     return { startedRef: p.startedRef ?? null, playing: Number(p.playing ?? 0), playingRef: p.playingRef ?? null };`,
      tid("sound-player"));
    const preview = (ref) => window.asyncScript(POST_ALL, [{ id: 1, method: "sounds.preview", params: [ref] }]);
    const sound = { id: "probe", name: "probe", dataUrl: "file:///usr/share/sounds/alsa/Front_Center.wav" };
    const [added] = await window.asyncScript(POST_ALL, [{ id: 1, method: "settings.addCustomSound", params: [sound] }]);
    assert.equal(added.error, undefined);
    // Asked again until the face has heard of the new sound and starts it.
    await waitFor(async () => {
      await preview("custom:probe");
      await sleep(100);
      return (await player()).startedRef === "custom:probe";
    }, "the face to start the file's sound");
    const before = await player();
    await sleep(1500);
    assert.deepEqual(await player(), before, "the file played");
    // The engine does play here: a shipped sound is heard.
    await preview("builtin:chew");
    await waitFor(async () => (await player()).playingRef === "builtin:chew", "a shipped sound playing");
    await window.asyncScript(POST_ALL, [{ id: 1, method: "settings.removeCustomSound", params: ["probe"] }]);
  });

  await t.test("the content policy stops injected inline script and every remote request", async () => {
    await window.script(WATCH_VIOLATIONS);
    await window.script(
      `const origin = arguments[0];
       const script = document.createElement("script");
       script.textContent = "window.__inline = 1;";
       document.body.append(script);
       const holder = document.createElement("div");
       holder.innerHTML = '<img src="morrowly://app/no-such.png" onerror="window.__attribute = 1">';
       document.body.append(holder);
       try { window.__eval = eval("1"); } catch (e) { window.__evalRefused = true; }
       fetch(origin + "/fetch").catch(() => {});
       new Image().src = origin + "/image";
       try { new WebSocket(origin.replace("http", "ws") + "/socket"); } catch (e) {}
       try { new EventSource(origin + "/events"); } catch (e) {}
       try { navigator.sendBeacon(origin + "/beacon", "x"); } catch (e) {}
       const link = document.createElement("link");
       link.rel = "stylesheet";
       link.href = origin + "/style.css";
       document.head.append(link);
       const font = new FontFace("Remote", "url(" + origin + "/font.woff2)");
       font.load().catch(() => {});`,
      elsewhere.origin,
    );
    // The image fails whatever happens, so its refused handler is the last thing to wait for.
    await waitFor(
      async () => {
        const directives = (await violations()).map((v) => v.directive);
        return directives.includes("script-src-elem") && directives.includes("script-src-attr");
      },
      "the inline script and the handler refused",
    );
    await sleep(1000);
    assert.deepEqual(await window.script("return [window.__inline, window.__attribute, window.__eval, window.__evalRefused];"), [null, null, null, true]);
    // Element and attribute refusals name their directive's -elem or -attr variant.
    const blocked = new Set((await violations()).map((v) => v.directive.replace(/-(elem|attr)$/, "")));
    for (const directive of ["connect-src", "img-src", "style-src", "font-src"]) assert.ok(blocked.has(directive), `${directive}: ${[...blocked]}`);
    assert.deepEqual(elsewhere.requests, []);
    await window.script("document.querySelectorAll('script:not([src]), link[href^=http]').forEach((e) => e.remove());");
  });

  await t.test("markup in task, category and block names is drawn as text everywhere", async () => {
    const ids = Object.fromEntries(tasks().map((task) => [task.title, task.id]));
    const mark = (scope, name) => waitFor(() => window.script(MARK_BUTTON, scope, name), `the button "${name}"`);
    const click = async (scope, name) => {
      await mark(scope, name);
      await settled(window);
      await window.click("[data-e2e-target]");
    };
    const pointerTo = ({ x, y }) =>
      window.actions([
        { type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: [{ type: "pointerMove", origin: "viewport", x, y }] },
      ]);
    const textsOf = (selector) => window.script("return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent);", selector);
    const nothingSmuggled = async (place) => {
      assert.deepEqual(await window.script("return document.querySelectorAll(arguments[0]).length;", SMUGGLED), 0, place);
      assert.equal(await window.script("return window.__pwned;"), null, place);
    };
    /** Waits until `selector` shows each of `expected` exactly, then checks no markup came of it. */
    const drawn = async (place, selector, expected) => {
      await waitFor(async () => {
        const shown = await textsOf(selector);
        return expected.every((text) => shown.includes(text));
      }, `${place}: ${JSON.stringify(expected)} in ${selector}`);
      await nothingSmuggled(place);
    };

    await window.navigate("morrowly://app/tasks");
    await drawn("the task list", ".task-row .row-title", TITLES);
    await drawn("the task list's chips", ".task-row *", [CATEGORY]);

    await window.navigate("morrowly://app/calendar?day=2025-03-04");
    await waitFor(() => window.visible(tid("screen-calendar")), "the calendar");
    await click(tid("screen-calendar"), "Week");
    await drawn("the week", ".grid-block-title", TITLES);
    for (const title of TITLES) {
      const centre = await window.script(
        `const block = document.querySelector('.grid-block[data-task-id="' + arguments[0] + '"]');
         block.scrollIntoView({ block: "center" });
         const box = block.getBoundingClientRect();
         return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };`,
        ids[title],
      );
      // From outside, so the block hears the pointer enter.
      await pointerTo({ x: 5, y: 5 });
      await pointerTo(centre);
      // The tip leads with the time and kind, then the title as typed.
      await waitFor(async () => (await window.text(`${tid("grid-tip")} .tooltip-label`))?.endsWith(title), "the block's tooltip");
      await nothingSmuggled("the week's tooltip");
    }
    await window.releaseActions();
    await click(tid("screen-calendar"), "Day");
    await drawn("the day", ".calendar-card-title", TITLES);
    await click(tid("screen-calendar"), "Grid");
    await drawn("the month", ".calendar-compact-title", TITLES);
    await click(tid("screen-calendar"), "Day");
    await drawn("the day", ".calendar-card-title", TITLES);
    for (const title of TITLES) {
      await window.click(`.calendar-card[data-task-id="${ids[title]}"]`);
      await drawn("the task sheet", '[role="dialog"] .sheet-title', [title]);
      await window.press("Escape");
      await waitFor(async () => !(await window.visible('[role="dialog"]')), "the sheet to close");
    }

    await window.navigate("morrowly://app/");
    await waitFor(() => window.visible(tid("screen-home")), "the home screen");
    await drawn("the home heading", "#home-heading", [BLOCK]);
    await drawn("the sidebar panel", ".sidebar-task-title", TITLES);
    await drawn("the sidebar panel's details", ".sidebar-task-detail *", [CATEGORY]);
    for (const title of TITLES) {
      cli("taskFocus.setFocusedTaskId", [ids[title]]);
      await drawn("the focus card", ".focused-title", [title]);

      await window.script("window.dispatchEvent(new CustomEvent('mwy:edit-task', { detail: { taskId: arguments[0] } }));", ids[title]);
      await waitFor(
        async () => (await window.script(`return document.querySelector('[role="dialog"] input[placeholder="What needs doing?"]')?.value;`)) === title,
        "the editor holding the title",
      );
      await nothingSmuggled("the task editor");
      await window.press("Escape");
      await waitFor(async () => !(await window.visible('[role="dialog"]')), "the editor to close");
    }
    storeUnchanged();
  });
});
