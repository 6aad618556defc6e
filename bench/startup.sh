#!/usr/bin/env bash
# Start-up benchmark: runs the program's start-up (startup_bench) and a bare
# Qt window of the same size with five tabs (bare_window_bench) side by side,
# alternately, N times each, and prints the median time from the process start
# to the window shown, their ratio and the peak memory.
#   bench/startup.sh [build-dir] [runs]      (default build/release, 21)
# The base amount store lives in a temporary directory. The platform is
# offscreen unless KELMORA_BENCH_PLATFORM=xvfb, which starts a virtual X
# server for the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-21}
program="$build/bench/startup_bench"
bare="$build/bench/bare_window_bench"
for exe in "$program" "$bare"; do
  [ -x "$exe" ] || { echo "missing $exe: cmake --build $build --target startup_bench bare_window_bench"; exit 1; }
done

. "$root/scripts/lib/xvfb.sh"
hive=
cleanup() {
  kelmora_stop_xvfb
  if [ -n "$hive" ]; then rm -rf "$hive"; fi
}
trap cleanup EXIT
if [ "${KELMORA_BENCH_PLATFORM:-offscreen}" = xvfb ]; then
  kelmora_start_xvfb
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

hive=$(mktemp -d)
run() { "$1" "$(date +%s%N)" "$hive" 2>/dev/null | grep '^shown_ms='; }
program_ms=() bare_ms=() program_kb=0 bare_kb=0
# Warm-up: fills the file cache and creates the base amount key, so the timed
# runs start as every start after the first does.
run "$program" >/dev/null; run "$bare" >/dev/null
for _ in $(seq "$runs"); do
  for which in program bare; do
    line=$(run "${!which}")
    ms=${line#shown_ms=}; ms=${ms%% *}; kb=${line##*peak_kb=}
    if [ "$which" = program ]; then
      program_ms+=("$ms"); ((kb > program_kb)) && program_kb=$kb
    else
      bare_ms+=("$ms"); ((kb > bare_kb)) && bare_kb=$kb
    fi
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
pm=$(median "${program_ms[@]}")
bm=$(median "${bare_ms[@]}")
echo "platform: ${QT_QPA_PLATFORM}, runs: ${runs} each"
echo "kelmora main window shown: median ${pm} ms, peak memory $((program_kb / 1024)) MB"
echo "bare window with 5 tabs:   median ${bm} ms, peak memory $((bare_kb / 1024)) MB"
awk -v p="$pm" -v b="$bm" 'BEGIN {printf "ratio: %.2f (goal <= 1.3)\n", p / b}'
