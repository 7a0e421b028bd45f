#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line and its output, run as scripts run it: standard output, standard error and
# the exit status of the real program, also where the output cannot be written.
# Usage: command-line.sh QUORVEL_TERM CASE
set -euo pipefail

program=$1
case_name=$2
work_err=$(mktemp)
trap 'rm -f "$work_err"' EXIT

fail() {
  printf 'FAIL (%s): %s\n' "$case_name" "$*" >&2
  exit 1
}

# expect STATUS STDOUT STDERR ARG...: runs the program with the ARGs and compares all three;
# a STDERR that starts with ~ is a pattern (bash's =~) for the first line of standard error.
expect() {
  local status=$1 out=$2 err=$3
  shift 3
  local actual_out actual_err actual_status=0
  local err_file
  err_file=$(mktemp)
  actual_out=$("$program" "$@" 2>"$err_file") || actual_status=$?
  actual_err=$(cat "$err_file")
  rm -f "$err_file"
  local err_ok=0
  if [[ $err == "~"* ]]; then
    [[ $(head -1 <<<"$actual_err") =~ ${err#"~"} ]] && err_ok=1
  else
    [[ "$actual_err" == "$err" ]] && err_ok=1
  fi
  if [[ "$actual_status" != "$status" || "$actual_out" != "$out" || $err_ok == 0 ]]; then
    printf 'FAIL (%s): quorvel-term %s\n' "$case_name" "$*" >&2
    printf -- '--- status: expected %s, got %s\n' "$status" "$actual_status" >&2
    printf -- '--- stdout expected:\n%s\n--- stdout got:\n%s\n' "$out" "$actual_out" >&2
    printf -- '--- stderr expected:\n%s\n--- stderr got:\n%s\n' "$err" "$actual_err" >&2
    exit 1
  fi
}

# The commands that print: none may pass for done when its output was lost.
printing=("--formula-weight NaCl" "--composition --formula-weight NaCl" "--version" "--help"
  "V 5G" "--trace V")

# A pipe whose reader is gone: the process substitution's reader has exited before we write.
closed_pipe() {
  exec {pipe}> >(:)
  wait $!
}

# output_lost STATUS STDERR-PATTERN TARGET: each printing command with its output to TARGET.
output_lost() {
  local expected=$1 pattern=$2 target=$3 command status err
  for command in "${printing[@]}"; do
    status=0
    # shellcheck disable=SC2086  # each command is its words
    err=$("$program" $command 2>&1 >"$target") || status=$?
    [[ $status == "$expected" ]] || fail "$command >$target: exit $status, expected $expected"
    [[ $err =~ $pattern ]] || fail "$command >$target: standard error '$err'"
  done
}

case "$case_name" in
  full-disk)
    output_lost 1 '^quorvel-term: standard output: No space left on device$' /dev/full ;;
  closed-pipe)  # SIGPIPE ends it, as it ends most tools, and it says nothing
    closed_pipe
    output_lost 141 '^$' "/dev/fd/$pipe" ;;
  closed-pipe-sigpipe-ignored)  # then the write fails: a message and status 1
    closed_pipe
    trap '' PIPE
    output_lost 1 '^quorvel-term: standard output: Broken pipe$' "/dev/fd/$pipe" ;;
  any-order)
    expect 0 $'58.440\nNa\t1\t39.339\nCl\t1\t60.661' "" --composition --formula-weight NaCl
    expect 0 $'58.440\nNa\t1\t39.339\nCl\t1\t60.661' "" --formula-weight NaCl --composition
    expect 0 "$("$program" --version)" "" V --version
    expect 2 "" "~^quorvel-term: --composition goes with --formula-weight$" --composition NaCl
    expect 2 "" "~^quorvel-term: --formula-weight takes no --trace" --trace --formula-weight NaCl
    ;;
  answer-ending-in-cr)  # a line of a Windows file is one answer
    expect 0 $' WT DESIRED ?\n CONC DESIRED ?\n FORMULA WT ?\n 855.5783709788ML' "" \
      V $'5G\r' $'0.1M\r' 58.44 ;;
  answer-with-line-break)  # refused whole: nothing is typed
    expect 2 "" \
      "quorvel-term: answer 2, '5G\\n0.1M', holds a line break: give each answer as an argument of its own" \
      V $'5G\n0.1M' 58.44
    expect 2 "" \
      "quorvel-term: answer 1, 'V\\r5G', holds a line break: give each answer as an argument of its own" \
      $'V\r5G' ;;
  last-line-without-newline)  # answered at the end of the input, as the last line of a file
    [[ $(printf 'V\n5G' | "$program") == $' WT DESIRED ?\n CONC DESIRED ?' ]] ||
      fail "the last line was not answered"
    status=0
    out=$(printf 'W\n1L\n100%%\nN\nY' | "$program") || status=$?
    [[ $status == 3 && $out == *'error: Floating point division by zero.' ]] ||
      fail "an error in the last line: exit $status, '$out'" ;;
  line-mode-help-piped)  # a script gets the whole help: no pager waits for an answer
    out=$(printf '?\nV\n' | "$program" --line 2>/dev/null)
    [[ $out != *'-- more'* ]] || fail "piped help was paged"
    [[ $out == *$'\n WT DESIRED ?' ]] || fail "the answer after the help was not typed: '${out: -200}'"
    [[ $(grep -c . <<<"$out") -gt 100 ]] || fail "the help is not whole" ;;
  line-mode-arithmetic-error)  # --line tells of an error in its exit status as the batch does
    status=0
    out=$(printf 'W\n1L\n100%%\nN\nY\n' | "$program" --line 2>"$work_err") || status=$?
    [[ $status == 3 ]] || fail "--line after an arithmetic error: exit $status"
    [[ $out == *'error: Floating point division by zero.'* ]] || fail "no error line: '$out'"
    [[ $(cat "$work_err") == 'Type a command word and Enter; ? for help; Ctrl-D to end' ]] ||
      fail "the hint on standard error is '$(cat "$work_err")'" ;;
  one)
    expect 0 "58.440" "" --formula-weight NaCl ;;
  several)
    expect 0 $'58.440\n249.677\n422.391\n132.134' "" \
      --formula-weight NaCl 'CuSO4·5H2O' 'K4[Fe(CN)6]·3H2O' '(NH4)2SO4' ;;
  latin1-dot)  # the byte 0xB7 alone, as a Latin-1 terminal sends the middle dot
    expect 0 "249.677" "" --formula-weight $'CuSO4\xb75H2O' ;;
  composition)
    expect 0 $'249.677\nCu\t1\t25.451\nS\t1\t12.841\nO\t9\t57.671\nH\t10\t4.037\n58.440\nNa\t1\t39.339\nCl\t1\t60.661' "" \
      --formula-weight --composition 'CuSO4·5H2O' NaCl ;;
  refused)
    expect 2 "" "quorvel-term: Xx: at 1: unknown element 'Xx'" --formula-weight Xx ;;
  refused-among-others)  # the others are still weighed, in order
    expect 2 $'58.440\n74.548' \
      "quorvel-term: SO42-: at 3: 'SO42-' is ambiguous: write SO4^2- for the charge 2-, or SO42^- for the count 42" \
      --formula-weight NaCl SO42- KCl ;;
  dash-dash)
    expect 0 "58.440" "" --formula-weight -- NaCl ;;
  no-formula)
    expect 2 "" "~^quorvel-term: --formula-weight needs a FORMULA$" --formula-weight ;;
  unknown-option)
    expect 2 "" "~^quorvel-term: unknown option '--frobnicate'$" --formula-weight --frobnicate NaCl ;;
  empty)  # nothing to name before the message
    expect 2 "" "quorvel-term: the formula is empty; write one such as NaCl or CuSO4·5H2O" \
      --formula-weight '' ;;
  blanks)  # around a formula they are ignored, alone they are an empty formula
    expect 2 "58.440" "quorvel-term: the formula is empty; write one such as NaCl or CuSO4·5H2O" \
      --formula-weight ' NaCl ' '  ' ;;
  typed-as-answer)  # a weight stands where the calculator asks for one
    expect 0 $' WT DESIRED ?\n CONC DESIRED ?\n FORMULA WT ?\n 855.5783709788ML' "" \
      V 5G 0.1M "$("$program" --formula-weight NaCl)" ;;
  *)
    echo "unknown case '$case_name'" >&2
    exit 1 ;;
esac
