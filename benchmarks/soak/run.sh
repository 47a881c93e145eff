#!/usr/bin/env bash
# Runs the memory soak against a finished build and prints the figures (see README.md).
# Usage: run.sh [BUILD_DIR] [--minutes N] [--out FILE]; the build folder defaults to build/.
# Needs sqlite3, xdotool, xvfb-run and WebKitWebDriver.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../../build"
if [[ $# -gt 0 && $1 != --* ]]; then
  build="$1"
  shift
fi
build="$(cd "$build" && pwd)"

MORROWLY_BIN="$build/morrowly" xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node "$here/soak.mjs" "$@" 2>&1 |
  grep --line-buffered -v -e '^dbus-daemon' -e 'SpiRegistry'  # the session bus's own chatter
