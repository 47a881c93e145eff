// The face and the native table agree on method names: every method the face may call
// must exist natively, or the face would fail only when a user reaches that call.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { runCli } from "./support/harness.mjs";

// Each feature of the face lists the methods it calls in its own `methods.ts`;
// the bridge's `Methods` merges them.
const faceRoot = fileURLToPath(new URL("../../web/src/", import.meta.url));
const faceSources = readdirSync(faceRoot, { recursive: true })
  .filter((path) => basename(path) === "methods.ts")
  .map((path) => readFileSync(join(faceRoot, path), "utf8"));

/** The keys of every `export interface …Methods { ... }` in the sources. */
function faceMethods(sources) {
  return sources.flatMap((source) =>
    [...source.matchAll(/export interface \w*Methods \{([\s\S]*?)\n\}/g)].flatMap(([, body]) =>
      [...body.matchAll(/^\s*"([^"]+)"\s*:/gm)].map((m) => m[1]),
    ),
  );
}

function nativeMethods() {
  const listed = runCli(["methods"]);
  assert.equal(listed.status, 0, listed.stderr);
  return new Set(listed.stdout.split("\n").filter(Boolean));
}

const missing = (sources, native) => faceMethods(sources).filter((name) => !native.has(name));

test("every method the face calls is in the native table", () => {
  const face = faceMethods(faceSources);
  for (const name of ["settings.getState", "app.getVersion"]) {
    assert.ok(face.includes(name), `the face's methods.ts files were misread: ${face.join(", ")}`);
  }
  assert.deepEqual(missing(faceSources, nativeMethods()), [], "the face calls methods the native table lacks");
});

test("a face method the table lacks is reported, even written over several lines", () => {
  const extended = `export interface ExtraMethods {\n  "tasks.neverDefined": {\n    params: [];\n    result: null;\n  };\n}\n`;
  assert.deepEqual(missing([...faceSources, extended], nativeMethods()), ["tasks.neverDefined"]);
});
