#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The batch command as a whole process: keys per second on the six calculations of
# six-calculations.in repeated, standard output discarded; median of a few runs.
# Usage: batch.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-build}/quorvel-term
[[ -x "$program" ]] || { echo "no $program: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

six=$(cat "$here/six-calculations.in"; echo .)
six=${six%.}  # with its last newlines

# Makes a file of CALCULATIONS calculations (a multiple of six).
make_input() {
  local file=$work/$1.in
  for ((i = 0; i < $1 / 6; i++)); do printf '%s' "$six"; done >"$file"
  echo "$file"
}

# Prints the medians of RUNS runs of the program on INPUT: wall time and processor time (user
# and system) in seconds. The processor time is the steadier figure on a shared machine.
medians() {
  local runs=$1 input=$2
  shift 2
  local walls=() cpus=() TIMEFORMAT='%R %U %S' times
  for ((r = 0; r < runs; r++)); do
    times=$({ time "$program" "$@" <"$input" >/dev/null || [[ $? -eq 3 ]]; } 2>&1)
    read -r wall user sys <<<"$times"
    walls+=("$wall")
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')")
  done
  local middle=$(((runs + 1) / 2))
  echo "$(printf '%s\n' "${walls[@]}" | sort -g | sed -n "${middle}p")" \
       "$(printf '%s\n' "${cpus[@]}" | sort -g | sed -n "${middle}p")"
}

report() {
  local label=$1 runs=$2 calculations=$3
  shift 3
  local input keys wall cpu
  input=$(make_input "$calculations")
  keys=$(wc -c <"$input")
  read -r wall cpu <<<"$(medians "$runs" "$input" "$@")"
  awk -v l="$label" -v c="$calculations" -v k="$keys" -v w="$wall" -v p="$cpu" 'BEGIN {
    printf "%-8s %6d calculations %8d keys: wall %6.3f s %10.0f keys/s %6.1f ns/key;" \
           " processor %6.3f s %10.0f keys/s %6.1f ns/key\n",
           l, c, k, w, k / w, w * 1e9 / k, p, k / p, p * 1e9 / k }'
}

report lines 5 400002
report --trace 3 100002 --trace
