#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the calculator window beside the floor `quorvel-floor` (a minimal Qt window with the
# same controls): time from process start to the first shown frame, the CPU time spent by then
# (less swayed by other load on the machine), and PSS once the frame is shown. Both run
# interleaved on one private Xvfb, after one discarded warm-up run each.
#
#   bench/startup.sh [BUILD_DIR]        (default: build; RUNS=31 SETTLE_MS=200 to change)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-31}
settle=${SETTLE_MS:-200}
# The window as `quorvel` starts it, with the benchmark's first-frame probe.
quorvel=$build/bench/quorvel-first-frame
floor=$build/bench/quorvel-floor
launcher=$build/bench/quorvel-startup-launcher
for program in "$quorvel" "$floor" "$launcher"; do
  [[ -x $program ]] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done
((runs >= 10)) || { echo "startup.sh: RUNS must be at least 10" >&2; exit 2; }

# Other work on the machine stretches wall times; where allowed, the server and the programs run
# at a higher priority so that the medians measure the programs rather than the load.
boost=()
if nice -n -10 true 2>/dev/null; then boost=(nice -n -10); fi

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: without it the server resets when its last client leaves, and the next program
# to start pays for that. -displayfd picks a free display and says which once it is ready.
"${boost[@]}" Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
display=:$(tr -d '\n' <"$work/display")
[[ $display != : ]] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# One measured start: appends "<start ms> <CPU ms> <PSS kB>" to $work/<name>.
measure() {
  local name=$1 program=$2 line
  if ! line=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "${boost[@]}" "$launcher" --settle-ms "$settle" "$program" \
      2>>"$work/stderr.log"); then
    echo "startup.sh: $name failed" >&2
    cat "$work/stderr.log" >&2
    exit 1
  fi
  line=${line#start_ms=}
  line=${line/ cpu_ms=/ }
  echo "${line/ pss_kb=/ }" >>"$work/$name"
}

measure warmup "$quorvel"
measure warmup "$floor"
for ((i = 0; i < runs; ++i)); do
  measure quorvel "$quorvel"
  measure floor "$floor"
done

# "median min max" of column $2 of file $1, divided by $3.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk -v divisor="$3" '
    { v[NR] = $1 / divisor }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f %.2f %.2f\n", median, v[1], v[NR]
    }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" 'BEGIN { print (r <= 1.10 ? "within 10 %" : "OVER 10 %") }'; }

echo "Start-up to first shown frame, $runs interleaved runs each on Xvfb $display" \
  "(settle ${settle} ms${boost:+, ${boost[*]}})"
format='%-24s %-8s %8s %8s %8s\n'
printf "$format" measure program median min max
summary=
# measure, column, divisor
for row in "start to frame (ms):1:1" "CPU to frame (ms):2:1" "PSS (MiB):3:1024"; do
  IFS=: read -r label column divisor <<<"$row"
  read -r qMedian qMin qMax < <(stats "$work/quorvel" "$column" "$divisor")
  read -r fMedian fMin fMax < <(stats "$work/floor" "$column" "$divisor")
  printf "$format" "$label" quorvel "$qMedian" "$qMin" "$qMax"
  printf "$format" "" floor "$fMedian" "$fMin" "$fMax"
  r=$(ratio "$qMedian" "$fMedian")
  summary+="  ${label%% (*}: $r ($(verdict "$r"))"$'\n'
done
echo "quorvel / floor, ratio of medians:"
printf '%s' "$summary"
