#!/usr/bin/env bash
# Runs every fuzz target for a while from its committed seeds, two at a time (the machines
# have two cores), and fails on any crash, hang, leak or sanitizer report. The seeds are
# copied first so a run never writes into the checkout; what it finds stays in the work
# folder named at the end.
#   fuzz/run.sh FUZZ_BUILD_DIR [SECONDS]
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh FUZZ_BUILD_DIR [SECONDS]}" && pwd)"
seconds="${2:-60}"
work="$(mktemp -d "${TMPDIR:-/tmp}/morrowly-fuzz.XXXXXX")"

run_one() {
  local name="$1" dir="$work/$1"
  mkdir -p "$dir/corpus"
  cp "$root/fuzz/corpus/$name/"* "$dir/corpus/"
  local args=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1 -artifact_prefix="$dir/")
  [ -f "$root/fuzz/$name.dict" ] && args+=(-dict="$root/fuzz/$name.dict")
  local seeds=("$dir/corpus")
  # The calendar reader's test files are seeds too; they are read, never written.
  [ "$name" = ics_reader_fuzz ] && seeds+=("$root/tests/data/ics")
  if env TZ=America/New_York LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/$name" "${args[@]}" "${seeds[@]}" >"$dir/log" 2>&1; then
    echo "-- $name: $(grep -E '^stat::number_of_executed_units' "$dir/log" | awk '{print $2}') runs, no finding"
  else
    echo "-- $name: FAILED (log and input in $dir)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$dir/log" | head -20
    return 1
  fi
}

status=0
running=0
for src in "$root"/fuzz/*_fuzz.cpp; do
  name="$(basename "$src" .cpp)"
  if [ ! -x "$build/$name" ]; then
    echo "-- $name: not built in $build"
    status=1
    continue
  fi
  if [ $running -ge 2 ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
