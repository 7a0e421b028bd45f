#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same digits on other CPUs. Cross-builds the batch command and the extended arithmetic's
# tests for each architecture (toolchains in cmake/toolchains/) and runs them under qemu-user:
#   - the --trace of random keys (tests/cross/RandomKeys.cpp), byte for byte against this
#     machine's build of the batch command;
#   - the golden key scripts, byte for byte, with their exit status;
#   - the extended arithmetic's unit tests that build for the target.
# The web face's WebAssembly ("wasm") runs the same traces and golden scripts under Node, built
# by the web preset (tests/cross/WasmBatch.cpp); its extended arithmetic is checked by the web
# face's own tests.
# Prints one line per architecture; exits non-zero on any difference or failure.
#
#   tests/cross/run.sh [ARCH ...]     (default: all; CROSS_KEYS=200000 CROSS_SEED=1 to change)
set -euo pipefail
export LC_ALL=C  # cmp's messages are read below
cd "$(dirname "$0")/../.."
keys=${CROSS_KEYS:-200000}
seed=${CROSS_SEED:-1}
arches=("$@")
((${#arches[@]} > 0)) || arches=(aarch64 i686 armhf s390x ppc64el wasm)
out=build-cross
mkdir -p "$out"
for arch in "${arches[@]}"; do
  [[ -f cmake/toolchains/$arch.cmake || $arch == wasm ]] ||
    { echo "cross: no toolchain for '$arch'" >&2; exit 2; }
done

# Runs a command with its output in a log; on failure shows the log's end.
logged() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 && return 0
  tail -n 30 "$log" >&2
  echo "cross: '$*' failed; the whole log is in $log" >&2
  return 1
}

# The reference: this machine's batch command (the core-only preset) on the random keys.
rm -f "$out/native.log"
logged "$out/native.log" cmake --preset core-only
logged "$out/native.log" cmake --build --preset core-only --target quorvel-term quorvel_random_keys
build-core/tests/cross/quorvel_random_keys "$seed" "$keys" >"$out/keys.in" 2>"$out/keys.txt"
# Exit status 3 says an answer raised an arithmetic error: the random keys make some.
nativeStatus=0
build-core/quorvel-term --trace <"$out/keys.in" >"$out/native.trace" || nativeStatus=$?
((nativeStatus == 0 || nativeStatus == 3)) || { echo "cross: the native trace exited with $nativeStatus" >&2; exit 1; }
echo "cross: random keys, seed $seed: $(cat "$out/keys.txt")"
traced=$(wc -l <"$out/native.trace")
traceBytes=$(wc -c <"$out/native.trace")

build() {
  local arch=$1 dir=$out/$1
  rm -f "$dir.log"
  if [[ $arch == wasm ]]; then
    # The web preset's build directory, which make web and make test share.
    logged "$dir.log" emcmake cmake --preset web &&
      logged "$dir.log" cmake --build --preset web -j2 --target quorvel-batch
    return
  fi
  logged "$dir.log" cmake -S . -B "$dir" -G Ninja --toolchain "cmake/toolchains/$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON -DQUORVEL_BUILD_GUI=OFF \
    -DQUORVEL_BUILD_CURSES=OFF -DQUORVEL_BUILD_BENCH=OFF &&
    logged "$dir.log" cmake --build "$dir" -j2 --target quorvel-term quorvel_extended_tests_all
}

qemuOf() {
  echo "qemu-$(sed -nE 's/^set\(QUORVEL_CROSS_QEMU (.*)\)$/\1/p' "cmake/toolchains/$1.cmake")-static"
}

# The architecture's batch command with the given arguments.
batch() {
  local arch=$1
  shift
  if [[ $arch == wasm ]]; then
    node build-web/tests/quorvel-batch.js "$@"
  else
    "$(qemuOf "$arch")" "$out/$arch/quorvel-term" "$@"
  fi
}

# Each check writes one summary line to standard output and any details to standard error.

trace() {
  local arch=$1 ours=$out/$1.trace verdict line offset rc=0
  batch "$arch" --trace <"$out/keys.in" >"$ours" || rc=$?
  if verdict=$(cmp "$out/native.trace" "$ours" 2>&1); then
    rm -f "$ours"
    echo "$traced keys, $traceBytes bytes compared, identical$( ((rc == nativeStatus)) || echo ", but exit $rc, not $nativeStatus")"
    ((rc == nativeStatus))
    return
  fi
  ((rc == nativeStatus)) || echo "  the batch command exited with $rc, not $nativeStatus" >&2
  # "A B differ: byte N, line L" or "cmp: EOF on B after byte N, line L"; a line is a key
  line=$(sed -E 's/.*line ([0-9]+).*/\1/' <<<"$verdict")
  offset=$(sed -E 's/.*byte ([0-9]+).*/\1/' <<<"$verdict")
  # At an end, cmp counts the last common byte and line.
  case $verdict in
    *"EOF on $ours"*) offset="$((offset + 1)) (the trace here ends before it)" line=$((line + 1)) ;;
    *EOF*) offset="$((offset + 1)) (the trace here goes on)" line=$((line + 1)) ;;
  esac
  echo "$traced keys, $traceBytes bytes compared, first difference at byte $offset, key $line"
  echo "  native:  $(sed -n "${line}p" "$out/native.trace")" >&2
  echo "  $arch: $(sed -n "${line}p" "$ours")" >&2
  return 1
}

golden() {
  local arch=$1 passed=0 total=0 differ=() input
  for input in tests/term/golden/*.in; do
    total=$((total + 1))
    local expected=${input%.in}.out status=0 want=0
    grep -q '^error: ' "$expected" && want=3  # an arithmetic error among the answers
    batch "$arch" <"$input" >"$out/$arch.golden" || status=$?
    if ((status == want)) && cmp -s "$out/$arch.golden" "$expected"; then
      passed=$((passed + 1))
    else
      differ+=("$(basename "$input" .in)")
    fi
  done
  rm -f "$out/$arch.golden"
  echo "golden scripts $passed/$total identical"
  ((passed == total)) || { echo "  golden scripts that differ: ${differ[*]}" >&2; return 1; }
}

# The extended arithmetic's tests: quorvel_extended_tests on the library's path (the compiler's
# 128-bit type where there is one), and quorvel_extended_portable_tests, built only there, on the
# portable path.
extended() {
  local arch=$1 qemu dir=$out/$1/tests/calc status=0 parts=() program log passed skipped
  qemu=$(qemuOf "$arch")
  local -A paths=([quorvel_extended_tests]="__int128 path"
                  [quorvel_extended_portable_tests]="portable path")
  [[ -x $dir/quorvel_extended_portable_tests ]] || paths[quorvel_extended_tests]="portable path"
  for program in quorvel_extended_tests quorvel_extended_portable_tests; do
    [[ -x $dir/$program ]] || continue
    log=$out/$arch.$program.log
    if "$qemu" "$dir/$program" --gtest_brief=1 >"$log" 2>&1; then
      passed=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\./\1/p' "$log")
      skipped=$(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?.*/\1/p' "$log")
      parts+=("${paths[$program]} ${passed:-0} passed${skipped:+ ($skipped skipped)}")
    else
      parts+=("${paths[$program]} FAILED")
      grep -m 10 -E '^\[  FAILED  \]|Failure' "$log" | sed 's/^/  /' >&2
      echo "  (log: $log)" >&2
      status=1
    fi
  done
  local IFS=,
  echo "extended tests:${parts[*]/#/ }"
  return $status
}

check() {
  local arch=$1 part parts=(trace golden extended) status=0
  [[ $arch != wasm ]] || parts=(trace golden)
  : >"$out/$arch.details"
  for part in "${parts[@]}"; do
    "$part" "$arch" 2>>"$out/$arch.details" || status=1
  done >"$out/$arch.result"
  return $status
}

report() {
  local arch=$1 name=$1
  [[ $arch != wasm ]] || name="wasm (Node $(node --version))"
  echo "$name: $(paste -sd '|' "$out/$arch.result" | sed 's/|/; /g')"
  cat "$out/$arch.details"
}

# Each architecture is checked under qemu while the next one builds.
failed=()
built=0
build "${arches[0]}" && built=1
for i in "${!arches[@]}"; do
  arch=${arches[i]}
  checker=
  if ((built)); then
    check "$arch" &
    checker=$!
  fi
  built=0
  if ((i + 1 < ${#arches[@]})); then build "${arches[i + 1]}" && built=1; fi
  if [[ -z $checker ]]; then
    echo "$arch: the cross build failed (log: $out/$arch.log)"
    failed+=("$arch")
  else
    wait "$checker" || failed+=("$arch")
    report "$arch"
  fi
done

if ((${#failed[@]} > 0)); then
  echo "cross: FAILED on ${failed[*]}" >&2
  exit 1
fi
echo "cross: ${arches[*]}: all identical to this machine"
