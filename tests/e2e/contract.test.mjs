// The face and the native table agree on method names: every method the face may call
// must exist natively, or the face would fail only when a user reaches that call.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { runCli } from "./support/harness.mjs";

const faceSource = readFileSync(new URL("../../web/src/bridge/methods.ts", import.meta.url), "utf8");

/** The keys of the face's `Methods` interface, read from its source. */
function faceMethods(source) {
  const body = source.match(/export interface Methods \{([\s\S]*?)\n\}/)?.[1];
  if (body === undefined) throw new Error("methods.ts has no `export interface Methods { ... }`");
  return [...body.matchAll(/^\s*"([^"]+)"\s*:/gm)].map((m) => m[1]);
}

function nativeMethods() {
  const listed = runCli(["methods"]);
  assert.equal(listed.status, 0, listed.stderr);
  return new Set(listed.stdout.split("\n").filter(Boolean));
}

const missing = (source, native) => faceMethods(source).filter((name) => !native.has(name));

test("every method the face calls is in the native table", () => {
  const face = faceMethods(faceSource);
  assert.ok(face.includes("settings.getState"), `methods.ts was misread: ${face.join(", ")}`);
  assert.deepEqual(missing(faceSource, nativeMethods()), [], "the face calls methods the native table lacks");
});

test("a face method the table lacks is reported, even written over several lines", () => {
  const extended = faceSource.replace(
    "export interface Methods {",
    'export interface Methods {\n  "tasks.neverDefined": {\n    params: [];\n    result: null;\n  };',
  );
  assert.deepEqual(missing(extended, nativeMethods()), ["tasks.neverDefined"]);
});
