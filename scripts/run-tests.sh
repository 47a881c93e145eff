#!/usr/bin/env bash
# Runs every suite against a finished build: the C++ suites (ctest), the face's unit
# tests and lint, and the end-to-end tests of the real window under Xvfb.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
status=0

step() {
  echo
  echo "==> $1"
  shift
  "$@" || status=1
}

step "C++ suites" ctest --test-dir "$build" --output-on-failure -j2
step "Face: lint" bash -c "cd '$root/web' && npm run --silent lint"
step "Face: unit tests" bash -c "cd '$root/web' && npm test --silent"
if [ -d "$root/tests/e2e" ] && [ -f "$root/tests/e2e/package.json" ]; then
  step "End to end (real window under Xvfb)" env MORROWLY_BIN="$build/morrowly" MORROWLY_BUILD_DIR="$build" \
    bash -c "cd '$root/tests/e2e' && xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node --test --test-concurrency=1 ./*.test.mjs"
fi

echo
if [ $status -eq 0 ]; then echo "All suites passed."; else echo "Some suites failed."; fi
exit $status
