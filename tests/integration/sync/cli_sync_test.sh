#!/usr/bin/env bash
# Two data folders of one user through the command line only: sign up in one, add a
# task and sync; sign in from the other, which receives it.
set -euo pipefail
morrowly=$1
state=$2
MORROWLY_BACKEND_URL=$(cat "$state/url")
MORROWLY_BACKEND_KEY=$(cat "$state/key")
export MORROWLY_BACKEND_URL MORROWLY_BACKEND_KEY
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
email="cli-$$-$RANDOM@example.test"
expect() {  # expect TEXT COMMAND...: the command's output must contain TEXT
  local text=$1 out
  shift
  out=$("$@")
  if [[ $out != *"$text"* ]]; then
    echo "expected '$text' from: ${*:2}" >&2
    echo "got: $out" >&2
    exit 1
  fi
}
expect '"error":null' "$morrowly" --data-dir "$dir/a" call session.signUp "[\"$email\",\"cli password 1\"]"
expect '"status":"signedIn"' "$morrowly" --data-dir "$dir/a" call session.getState
"$morrowly" --data-dir "$dir/a" call tasks.addTask '[{"title":"From the first folder"}]' >/dev/null
expect '"status":"synced"' "$morrowly" --data-dir "$dir/a" call sync.run
expect '"text":"Synced"' "$morrowly" --data-dir "$dir/a" call sync.getState
expect '"error":"Invalid login credentials"' "$morrowly" --data-dir "$dir/b" call session.signIn "[\"$email\",\"wrong password\"]"
expect '"error":null' "$morrowly" --data-dir "$dir/b" call session.signIn "[\"$email\",\"cli password 1\"]"
expect 'From the first folder' "$morrowly" --data-dir "$dir/b" call tasks.getState
echo "1 passed, 0 failed"
