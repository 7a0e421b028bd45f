#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives quorvel-term as a co-process through pipes, as a script would: write one answer, wait
# (at most a few seconds) for its line, then write the next. A program that held its output
# back until more input or the end arrived would make this wait time out.
# Usage: coprocess.sh QUORVEL_TERM
set -euo pipefail
program=$1
timeout=10

fail() {
  echo "FAIL ($mode): $*" >&2
  exit 1
}

# Sends an answer with its Enter, then expects each given line (a pattern) in turn.
ask() {
  local answer=$1 line
  shift
  printf '%s\n' "$answer" >&"${term[1]}"
  for expected in "$@"; do
    IFS= read -r -t "$timeout" line <&"${term[0]}" || fail "no line after '$answer'"
    [[ "$line" == $expected ]] || fail "after '$answer': '$line', expected '$expected'"
  done
}

finish() {
  exec {term[1]}>&-
  local status=0
  wait "$term_PID" || status=$?
  [[ $status -eq $1 ]] || fail "exit status $status, expected $1"
}

mode=batch
coproc term { exec "$program"; }
ask V ' WT DESIRED ?'
ask 5G ' CONC DESIRED ?'
ask 0,1M ' FORMULA WT ?'
ask 58.44 ' 855.5783709788ML'
finish 0

mode=trace
coproc term { exec "$program" --trace; }
ask V '{"key":"V",'* '{"key":"\\r",'*  # the pattern's \\ is one backslash
finish 0

mode=line
coproc term { exec "$program" --line 2>/dev/null; }  # its hint on standard error
IFS= read -r -t "$timeout" first <&"${term[0]}" || fail "no first display line"
[[ "$first" == ' FIND V,W,DIL,CNC' ]] || fail "first line '$first'"
ask W ' VOL DESIRED ?'
ask 1L ' CONC DESIRED ?'
ask 100% ' V=SOLUTION Y/N'
ask N ' V=SOLVENT Y/N'
ask Y 'error: Floating point division by zero.' 'V=SOLVENT Y/N is still waiting for an answer.'
ask $'\e' ' FIND V,W,DIL,CNC'
finish 3  # the error, as in the batch command
echo "co-process: batch, trace and line mode answer each line at once"
