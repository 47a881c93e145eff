#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the root
# .clang-format, and names each such file. `--fix` rewrites them in place instead.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
clang_format="${CLANG_FORMAT:-clang-format}"
command -v "$clang_format" >/dev/null || { echo "check-format: $clang_format not found" >&2; exit 2; }

files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")  # a file deleted but not yet committed is skipped
done < <(git ls-files -z -- '*.cpp' '*.cc' '*.h' '*.hpp')
[ ${#files[@]} -gt 0 ] || exit 0

if [ "${1:-}" = --fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$clang_format" -i --style=file
  exit 0
fi

# The files that differ are the ones clang-format warns about; any other failure is shown.
if ! report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$clang_format" --dry-run --style=file 2>&1); then
  echo "$report" >&2
  exit 2
fi
differing=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -n "$differing" ]; then
  echo "These files are not formatted (fix with scripts/check-format.sh --fix):" >&2
  echo "$differing" >&2
  exit 1
fi
