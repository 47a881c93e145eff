#!/usr/bin/env bash
# Reruns the start-up, memory and bridge benchmarks against a finished build of the app
# and prints the figures (see README.md). Usage: run.sh [BUILD_DIR]; RUNS and CALLS
# override the number of cold starts per subject and of timed bridge calls.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"

cmake -S "$here" -B "$build/startup-baseline" >/dev/null
cmake --build "$build/startup-baseline" >/dev/null

MORROWLY_BIN="$build/morrowly" BASELINE_BIN="$build/startup-baseline/empty_page" \
  xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node "$here/run.mjs" 2>&1 |
  grep -v -e '^dbus-daemon' -e 'SpiRegistry'  # the session bus's own chatter
