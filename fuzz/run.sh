#!/usr/bin/env bash
# Runs the fuzzers for a bounded time: run.sh [seconds] (default 60 in all), shared between the
# key-handler fuzzer, the formula fuzzer and the tape's record fuzzer (a third each).
# Each works on a copy of its committed seeds under build-fuzz, so what it adds stays out of the
# repository; findings go to build-fuzz/fuzz-artifacts. Key inputs are capped at 256 keys: room
# for several calculations in a row, while longer ones only slow the search, since the entry
# fields saturate. Formula inputs go up to 10 kB, and one that takes over a second fails the run.
# Prints each run's figures at the end.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

# fuzz NAME SEEDS DICT SECONDS [libFuzzer options]
fuzz() {
  local name="$1" seeds="$2" dict="$3" time="$4"
  shift 4
  local corpus="$build/fuzz-corpus/$name" log="$build/fuzz-$name.log" status=0
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus"/
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/quorvel_${name}_fuzzer" "$corpus" -dict="$dict" -max_total_time="$time" \
    -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz $name: FAILED (exit $status); the input is in $artifacts, the whole log in $log" >&2
    exit "$status"
  fi
  awk -v name="$name" -v seconds="$time" -v inputs="$(ls "$corpus" | wc -l)" '
    /^stat::number_of_executed_units:/ { runs = $2 }
    /^stat::average_exec_per_sec:/ { rate = $2 }
    END { printf "fuzz %s: %d executions in %d s, %d exec/s, %d inputs in the working corpus\n",
          name, runs, seconds, rate, inputs }' "$log"
}

# libFuzzer takes 0 seconds as no limit: each gets at least one.
keys_seconds=$(((seconds + 2) / 3 > 0 ? (seconds + 2) / 3 : 1))
formula_seconds=$(((seconds - keys_seconds + 1) / 2 > 0 ? (seconds - keys_seconds + 1) / 2 : 1))
record_seconds=$((seconds - keys_seconds - formula_seconds > 0 ? \
  seconds - keys_seconds - formula_seconds : 1))
fuzz keys "$root/fuzz/corpus" "$root/fuzz/quorvel.dict" "$keys_seconds" -max_len=256
fuzz formula "$root/fuzz/formula-corpus" "$root/fuzz/formula.dict" "$formula_seconds" \
  -max_len=10240 -timeout=1
fuzz record "$root/fuzz/record-corpus" "$root/fuzz/record.dict" "$record_seconds" -max_len=4096
