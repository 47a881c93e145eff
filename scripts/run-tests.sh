#!/usr/bin/env bash
# Runs every suite against a finished build: the C++ suites (ctest), the face's unit
# tests and lint, and the end-to-end tests of the real window under Xvfb. A second build
# folder, when given, holds core_tests built with the sanitizers; it runs in both zones.
# A third holds the fuzz targets, each run for a minute from its committed seeds. Then the
# window is killed at random moments while writes stream in, and checked after each restart.
# Last, the Debian package is built, installed into this machine and started from its menu entry.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"  # the end-to-end tests run from their own folder
sanitized_build="${2:-}"
fuzz_build="${3:-}"
status=0

step() {
  echo
  echo "==> $1"
  shift
  "$@" || status=1
}

# Any finding stops the run with its report; the zones are the ones the core's suite runs in.
sanitized_core_tests() {
  local failed=0
  for zone in America/New_York Europe/London; do
    echo "-- TZ=$zone"
    env TZ="$zone" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
      ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$sanitized_build/core_tests" --gtest_brief=1 || failed=1
  done
  return $failed
}

step "C++ format" bash "$root/scripts/check-format.sh"
step "C++ suites" ctest --test-dir "$build" --output-on-failure -j2
if [ -n "$sanitized_build" ]; then
  step "Core under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_core_tests
fi
step "Face: lint" bash -c "cd '$root/web' && npm run --silent lint"
step "Face: unit tests" bash -c "cd '$root/web' && npm test --silent"
if [ -d "$root/tests/e2e" ] && [ -f "$root/tests/e2e/package.json" ]; then
  step "End to end (real window under Xvfb)" env MORROWLY_BIN="$build/morrowly" MORROWLY_BUILD_DIR="$build" \
    bash -c "cd '$root/tests/e2e' && xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node --test --test-concurrency=1 ./*.test.mjs"
fi
if [ -n "$fuzz_build" ]; then
  step "Fuzz targets, a minute each" bash "$root/fuzz/run.sh" "$fuzz_build" 60
fi
# SIGKILL at random moments while writes stream through the real window; no answered change lost.
crash_cycles() {
  (cd "$root/tests/crash" && node --test expectations.test.mjs &&
    xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node run.mjs --cycles=50 --binary="$build/morrowly")
}
step "Crash safety: 50 kill cycles of the real window" crash_cycles
step "Debian package: install it and start it from its desktop entry" bash "$root/packaging/check-package.sh" "$build"

echo
if [ $status -eq 0 ]; then echo "All suites passed."; else echo "Some suites failed."; fi
exit $status
