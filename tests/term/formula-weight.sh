#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The batch command's formula weights, run as scripts run it: standard output, standard error
# and the exit status of the real program.
# Usage: formula-weight.sh QUORVEL_TERM CASE
set -euo pipefail

program=$1
case_name=$2

# expect STATUS STDOUT STDERR ARG...: runs the program with the ARGs and compares all three.
expect() {
  local status=$1 out=$2 err=$3
  shift 3
  local actual_out actual_err actual_status=0
  local err_file
  err_file=$(mktemp)
  actual_out=$("$program" "$@" 2>"$err_file") || actual_status=$?
  actual_err=$(cat "$err_file")
  rm -f "$err_file"
  if [[ "$actual_status" != "$status" || "$actual_out" != "$out" || "$actual_err" != "$err" ]]; then
    printf 'FAIL (%s): quorvel-term %s\n' "$case_name" "$*" >&2
    printf -- '--- status: expected %s, got %s\n' "$status" "$actual_status" >&2
    printf -- '--- stdout expected:\n%s\n--- stdout got:\n%s\n' "$out" "$actual_out" >&2
    printf -- '--- stderr expected:\n%s\n--- stderr got:\n%s\n' "$err" "$actual_err" >&2
    exit 1
  fi
}

case "$case_name" in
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
    expect 2 "" "quorvel-term: --formula-weight needs a FORMULA" --formula-weight ;;
  unknown-option)
    expect 2 "" "quorvel-term: unknown option '--frobnicate' after --formula-weight" \
      --formula-weight --frobnicate NaCl ;;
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
