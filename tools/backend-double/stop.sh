#!/usr/bin/env bash
# Stops what start.sh started and removes the database folder.
set -uo pipefail
state=${1:?usage: stop.sh STATE_DIR}
if [ -f "$state/pid" ]; then
  pid=$(cat "$state/pid")
  kill "$pid" 2>/dev/null && for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$state/pid"
fi
if [ -f "$state/pgdir" ]; then
  work=$(cat "$state/pgdir")
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$bindir" ] || bindir=$(dirname "$(command -v pg_ctl)")
  if [ -d "$work/data" ]; then
    if [ "$(id -u)" = 0 ]; then
      runuser -u nobody -- "$bindir/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1
    else
      "$bindir/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1
    fi
  fi
  rm -rf "$work"
  rm -f "$state/pgdir"
fi
rm -f "$state/url" "$state/key" "$state/port"
exit 0
