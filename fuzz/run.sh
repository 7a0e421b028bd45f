#!/usr/bin/env bash
# Runs the key-handler fuzzer for a bounded time: run.sh [seconds] (default 60).
# It works on a copy of the committed seeds under build-fuzz, so what it adds stays out of the
# repository; findings go to build-fuzz/fuzz-artifacts. Inputs are capped at 256 keys: room for
# several calculations in a row, while longer ones only slow the search, since the entry fields
# saturate. Prints the run's figures at the end.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
log="$build/fuzz.log"
mkdir -p "$corpus" "$artifacts"
cp "$root"/fuzz/corpus/* "$corpus"/

status=0
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/fuzz/quorvel_keys_fuzzer" "$corpus" \
  -dict="$root/fuzz/quorvel.dict" -max_len=256 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "fuzz: FAILED (exit $status); the input is in $artifacts, the whole log in $log" >&2
  exit "$status"
fi
awk -v seconds="$seconds" -v inputs="$(ls "$corpus" | wc -l)" '
  /^stat::number_of_executed_units:/ { runs = $2 }
  /^stat::average_exec_per_sec:/ { rate = $2 }
  END { printf "fuzz: %d executions in %d s, %d exec/s, %d inputs in the working corpus\n",
        runs, seconds, rate, inputs }' "$log"
