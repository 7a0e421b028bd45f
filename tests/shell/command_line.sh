#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line, run as a user runs it: --help and --version print and exit with
# or without a display, bad arguments are refused with status 2, and without a display the
# program says so in one line that names quorvel-term and exits with 1, never aborting.
#
#   tests/shell/command_line.sh PROGRAM
set -uo pipefail
program=$1
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run CASE EXPECTED_STATUS ENV... -- ARGS...: runs the program without any display.
run() {
  local name=$1 expected=$2
  shift 2
  local env=()
  while [[ $1 != -- ]]; do env+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env[@]}" \
    timeout 30 "$program" "$@" >"$out" 2>"$err"
  local status=$?
  if [[ $status -ne $expected ]]; then
    echo "FAILED - $name: status $status, expected $expected"
    sed 's/^/  stderr: /' "$err"
    failures=$((failures + 1))
    return 1
  fi
  echo "ok - $name"
}

# expect CASE FILE PATTERN: the file (out or err) matches the extended regular expression.
expect() {
  if ! grep -Eq -e "$3" "$2"; then
    echo "FAILED - $1: no line matching '$3' in:"
    sed 's/^/  /' "$2"
    failures=$((failures + 1))
  fi
}

run "--version" 0 -- --version && expect "--version" "$out" '^Quorvel [0-9]+(\.[0-9]+){3}$'
run "--help" 0 -- --help && {
  expect "--help" "$out" '^Usage: .*quorvel \[options\]'
  expect "--help names quorvel-term" "$out" 'quorvel-term'
  expect "--help names the keys" "$out" 'F2 weighs a chemical formula'
}
run "-h" 0 -- -h && expect "-h" "$out" '--version'

# one_line CASE: standard error holds exactly one line, and it names quorvel-term.
one_line() {
  expect "$1 names quorvel-term" "$err" '^quorvel: .*quorvel-term'
  local lines
  lines=$(grep -vc '^QStandardPaths:' "$err")  # the one line, whatever the environment adds
  if [[ $lines -ne 1 ]]; then
    echo "FAILED - $1: $lines lines on standard error, expected one"
    sed 's/^/  /' "$err"
    failures=$((failures + 1))
  fi
}
run "no display" 1 -- && one_line "no display"
run "a display that is not there" 1 DISPLAY=:999 -- && one_line "a display that is not there"

run "unknown option" 2 QT_QPA_PLATFORM=offscreen -- --bogus &&
  expect "unknown option" "$err" "Unknown option 'bogus'"
run "an argument" 2 QT_QPA_PLATFORM=offscreen -- extra &&
  expect "an argument" "$err" "Unexpected argument 'extra'"

[[ $failures -eq 0 ]] && echo "command line: all checks passed"
exit $((failures > 0))
