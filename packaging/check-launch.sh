#!/usr/bin/env bash
# Starts the installed Morrowly from its desktop entry, as a launcher would, on a fresh
# home: the window opens and answers the command line, and starting it again brings that
# window forward and exits instead of opening a second one. Needs an X display and a
# session bus (packaging/check-package.sh runs it under xvfb-run and dbus-run-session).
set -euo pipefail

desktop_file="${1:?usage: packaging/check-launch.sh DESKTOP_FILE}"
bin=/usr/bin/morrowly

home="$(mktemp -d)"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
unset MORROWLY_DATA_DIR MORROWLY_NOW
# Nothing leaves the machine: no position lookup, and the forecast asks a closed port.
export MORROWLY_LOCATION=off MORROWLY_WEATHER_URL=http://127.0.0.1:9
data="$XDG_DATA_HOME/morrowly"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The processes started on this throwaway home, "PID EXECUTABLE": the installed executable
# and its web view's helpers (other Morrowly windows on the machine are not ours to count).
session() {
  local file pid exe
  grep -lxzF "XDG_DATA_HOME=$XDG_DATA_HOME" /proc/[0-9]*/environ 2>/dev/null | while read -r file; do
    pid="${file#/proc/}"
    pid="${pid%/environ}"
    exe="$(readlink "/proc/$pid/exe" 2>/dev/null)" || continue
    case "$exe" in "$bin" | */webkit2gtk-*/*) echo "$pid $exe" ;; esac
  done
  return 0
}
ours() { session | awk -v bin="$bin" '$2 == bin { print $1 }'; }
windows() { xdotool search --onlyvisible --class Morrowly 2>/dev/null || true; }
count() { "$@" | grep -c . || true; }
window_shown() { [ "$(count windows)" -ge 1 ]; }
session_gone() { [ -z "$(session)" ]; }

cleanup() {
  local pid
  for pid in $(session | cut -d' ' -f1); do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT

wait_until() {
  local what="$1"
  shift
  for _ in $(seq 120); do
    if "$@"; then return 0; fi
    sleep 0.5
  done
  fail "no $what after 60 s"
}

# A verb's output, which must end with status 0.
verb() {
  local out
  out="$(MORROWLY_LOCK_WAIT=20 timeout 60 "$bin" "$@")" || fail "morrowly $* ended with status $?"
  printf '%s\n' "$out"
}

echo "-- gio launch $desktop_file"
gio launch "$desktop_file"
wait_until "window" window_shown
pids="$(ours)"
[ "$(count ours)" = 1 ] || fail "expected one $bin process, found: ${pids:-none}"
window="$(windows)"
echo "window $window, process $pids, data folder ${data#"$home"/}"
[ -f "$data/morrowly.db" ] || fail "the window keeps no database in the default data folder"
# While the window holds the folder's lock, a verb can only be answered by the window.
if flock -n "$data/morrowly.lock" true; then fail "the window does not hold its data folder"; fi

verb today
echo "-- starting morrowly again"
started=$(date +%s%N)
timeout 30 "$bin" || fail "the second start ended with status $?"
echo "the second start exited with status 0 after $((($(date +%s%N) - started) / 1000000)) ms"
[ "$(ours)" = "$pids" ] || fail "the first process is not the only one: $(ours | tr '\n' ' ')"
[ "$(windows)" = "$window" ] || fail "the first window is not the only one: $(windows | tr '\n' ' ')"

verb add "Call the dentist"
verb today | tee "$home/today.txt"
grep -qF "Call the dentist" "$home/today.txt" || fail "the window's today list lacks the added task"
[ "$(ours)" = "$pids" ] || fail "a verb started a process of its own"

echo "-- closing the window"
xdotool windowfocus --sync "$window" key ctrl+q
wait_until "end of the window's processes" session_gone
# The window stored what it was told: the folder, free again, still has the task.
verb today | grep -qF "Call the dentist" || fail "the added task was not stored"
echo "launch check passed"
