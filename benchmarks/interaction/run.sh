#!/usr/bin/env bash
# Reruns the interaction benchmark against a finished build and prints the figures.
# Usage: run.sh [BUILD_DIR]; TASKS, KEYS and COMPLETES change the amounts. Needs sqlite3.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"

MORROWLY_BIN="$build/morrowly" xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- node "$here/run.mjs" 2>&1 |
  grep -v -e '^dbus-daemon' -e 'SpiRegistry'  # the session bus's own chatter
