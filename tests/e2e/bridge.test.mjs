// Calls from the page get exactly one reply each: a result, or an error that says why.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openWindow, runCli, scratch, tid, waitFor } from "./support/harness.mjs";

// Posts each message straight to the native handler, as the face's client does.
const postAll = `
  const [messages, done] = arguments;
  const handler = window.webkit.messageHandlers.morrowly;
  Promise.all(messages.map((m) => handler.postMessage(m).then((reply) => ({ reply: JSON.parse(reply) }), (e) => ({ rejected: String(e) }))))
    .then(done);`;

test("the page's calls are answered, refusals with a clear one-line error", async (t) => {
  const dirs = scratch(t);
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const version = runCli(["--version"]).stdout.trim();

  const cases = [
    { message: { id: 1, method: "app.getVersion", params: [] }, result: version },
    { message: { id: 2, method: "no.suchMethod", params: [] }, error: /^Unknown method: no\.suchMethod$/ },
    // Raw storage answers the command line only; the page must not learn it exists.
    { message: { id: 3, method: "storage.getItem", params: ["settings"] }, error: /^Unknown method: storage\.getItem$/ },
    { message: { id: 4, method: "settings.setZoomLevel", params: {} }, error: /^Bad params for settings\.setZoomLevel/ },
    { message: { id: 5, params: [] }, error: /needs \{id, method, params\}/ },
  ];
  const outcomes = await window.asyncScript(postAll, cases.map((c) => c.message));
  cases.forEach(({ message, result, error }, i) => {
    const { reply, rejected } = outcomes[i];
    const what = JSON.stringify(message);
    assert.equal(rejected, undefined, what);
    if (error) {
      assert.match(reply.error, error, what);
      assert.doesNotMatch(reply.error, /\n/, what);
      assert.equal("result" in reply, false, what);
    } else {
      assert.deepEqual(reply, { id: message.id, result }, what);
    }
  });
});
