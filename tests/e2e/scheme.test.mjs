// The app's scheme serves the embedded face and nothing else.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openWindow, scratch, tid, waitFor } from "./support/harness.mjs";

// Fetches each path from the page and reports what came back.
const fetchAll = `
  const [paths, done] = arguments;
  Promise.all(paths.map((path) => fetch(path).then(
    async (r) => ({ path, url: r.url, status: r.status, type: r.headers.get("content-type"),
      policy: r.headers.get("content-security-policy"), body: (await r.text()).slice(0, 200) }),
    (e) => ({ path, failed: String(e) }))))
    .then(done);`;

test("the scheme serves the face and its files, and nothing outside them", async (t) => {
  const window = await openWindow(scratch(t));
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");

  await t.test("any route path loads the face", async () => {
    for (const [path, shows] of [
      ["/calendar", "screen-calendar"],
      ["/tasks/categories", "screen-task-categories"],
      ["/no/such/route", "left-panel"],
    ]) {
      await window.navigate(`morrowly://app${path}`);
      await waitFor(() => window.visible(tid(shows)), `${shows} at ${path}`);
      assert.equal(await window.script("return location.pathname;"), path);
    }
  });

  await t.test("files come with their type and the content policy", async () => {
    const [script, style] = await window.script(
      "return [document.querySelector('script[src]').getAttribute('src'), document.querySelector('link[rel=stylesheet]').getAttribute('href')];",
    );
    const responses = await window.asyncScript(fetchAll, ["/", "/index.html", script, style]);
    for (const response of responses) {
      assert.equal(response.status, 200, response.path);
      assert.match(response.policy ?? "", /default-src 'none'/, response.path);
      assert.match(response.policy ?? "", /script-src 'self'/, response.path);
    }
    assert.deepEqual(
      responses.map((r) => r.type.split(";")[0]),
      ["text/html", "text/html", "text/javascript", "text/css"],
    );
  });

  await t.test("paths that try to leave the file table answer 404", async () => {
    // The engine folds `..` segments, plain or encoded, before the request is made: the
    // handler never sees them, and what loads is the face at the folded path.
    const cases = [
      ["/../x", "folded"],
      ["/%2e%2e/x", "folded"],
      ["/assets/..%2f..%2fx", 404],
      ["/%2e%2e%2findex.html", 404],
      ["/a\\b", 404],
      ["/index.html%00.js", 404],
    ];
    const responses = await window.asyncScript(fetchAll, cases.map(([path]) => path));
    cases.forEach(([path, expected], i) => {
      const response = responses[i];
      const what = JSON.stringify(response);
      assert.match(response.policy ?? "", /default-src 'none'/, what);
      if (expected === "folded") {
        assert.equal(response.url, "morrowly://app/x", what);
        assert.equal(response.type.split(";")[0], "text/html", what);
      } else {
        assert.equal(response.status, 404, what);
        assert.doesNotMatch(response.body, /<html/i, what);
      }
    });
  });
});
