#!/usr/bin/env bash
# Starts a private PostgreSQL in a temporary folder (as an ordinary user: the server
# refuses to run as root), applies the roles a hosted project has and the shipped
# schema, and starts the backend double on a free loopback port.
# Usage: start.sh STATE_DIR    (then read STATE_DIR/url and STATE_DIR/key; stop.sh STATE_DIR)
set -euo pipefail
state=${1:?usage: start.sh STATE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
mkdir -p "$state"
state=$(cd "$state" && pwd)
"$here/stop.sh" "$state" >/dev/null 2>&1 || true

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] || bindir=$(dirname "$(command -v pg_ctl)")
as_db_user() {
  if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/morrowly-pg.XXXXXX")
echo "$work" >"$state/pgdir"
mkdir -p "$work/data" "$work/socket"
[ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$work"
as_db_user "$bindir/initdb" -D "$work/data" -U postgres --auth=trust -E UTF8 --no-sync >"$state/initdb.log" 2>&1
as_db_user "$bindir/pg_ctl" -D "$work/data" -l "$work/postgres.log" -w -t 30 \
  -o "-k $work/socket -c listen_addresses='' -c fsync=off -c synchronous_commit=off" start >/dev/null
psql -q -h "$work/socket" -U postgres -d postgres -v ON_ERROR_STOP=1 \
  -f "$here/bootstrap.sql" -f "$repo/backend/schema.sql" >"$state/schema.log" 2>&1

if [ ! -d "$here/node_modules/pg" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

key="sb_publishable_$(head -c 64 /dev/urandom | base64 | tr -dc 'A-Za-z0-9_' | head -c 31)"
rm -f "$state/port"
PGHOST="$work/socket" PGDATABASE=postgres DOUBLE_KEY="$key" DOUBLE_PORT_FILE="$state/port" \
  nohup node "$here/server.js" >"$state/double.log" 2>&1 &
echo $! >"$state/pid"
for _ in $(seq 100); do
  [ -s "$state/port" ] && break
  kill -0 "$(cat "$state/pid")" 2>/dev/null || { cat "$state/double.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$state/port" ] || { echo "the backend double did not start" >&2; exit 1; }
echo "http://127.0.0.1:$(tr -d '\n' <"$state/port")" >"$state/url"
echo "$key" >"$state/key"
echo "backend double at $(cat "$state/url"), PostgreSQL socket in $work/socket"
