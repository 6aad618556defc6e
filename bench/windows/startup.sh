#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine: runs the program's
# start-up (startup_bench.exe), a bare window of the same size with the same
# tabs (bare_window_bench.exe) and that bare window showing a line of text in
# every face the program's start draws, with its status bar
# (bare_faces_window_bench.exe, the yardstick) alternately, N times each, in
# the build's Wine prefix with a warm wineserver, and prints the median (p10,
# p90) time from the process start to the main window shown and painted, the
# CPU time each process took to get there, their ratios, the peak working set
# of each, and the median time each step of the start-up ended at.
#   bench/windows/startup.sh [BUILD_DIR] [RUNS]      (default build/windows, 21)
#   KELMORA_BENCH_BEFORE=<other build>/bench/windows/startup_bench.exe bench/windows/startup.sh ...
#     runs another build's start-up in the same rounds, for a before and after.
# The process start is the shell's clock (date +%s%6N) just before `wine`
# starts the process; each program notes the moment it was shown on the same
# clock. The CPU time is the process's own (all its threads; not Wine's server
# or its desktop process), read from Linux's per-thread scheduler statistics,
# so a busy machine changes it far less than the wall clock. Reuses the display in DISPLAY when it answers, else starts Xvfb. The
# prefix's wineserver is stopped first (one started without a display cannot
# make windows) and last. The base amounts live in
# HKEY_CURRENT_USER\Software\KelmoraStartupBench, removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/windows}
case $build in /*) ;; *) build=$root/$build ;; esac
runs=${2:-21}
program=$build/bench/windows/startup_bench.exe
bare=$build/bench/windows/bare_window_bench.exe
faces=$build/bench/windows/bare_faces_window_bench.exe
for exe in "$program" "$bare" "$faces"; do
  [ -f "$exe" ] || {
    echo "missing $exe: cmake --build $build --target startup_bench bare_window_bench" \
      "bare_faces_window_bench"
    exit 1
  }
done
[ -f "$build/wineprefix/.kelmora-ready" ] || {
  echo "no Wine prefix in $build: cmake --build $build --target wineprefix (with DISPLAY set)"
  exit 1
}

export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. "$root/scripts/lib/xvfb.sh"
. "$root/scripts/lib/wine.sh"
work=$(mktemp -d)
started_wine=
cleanup() {
  if [ -n "$started_wine" ]; then
    wine reg delete 'HKCU\Software\KelmoraStartupBench' /f </dev/null >/dev/null 2>&1 || true
    kelmora_stop_wine "$WINEPREFIX"
  fi
  kelmora_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${DISPLAY:-}" ] && timeout 5 xdotool getmouselocation >/dev/null 2>&1; then
  display_note="$DISPLAY (reused)"
else
  kelmora_start_xvfb
  display_note="$DISPLAY (Xvfb)"
fi
kelmora_stop_wine "$WINEPREFIX"
started_wine=1
# A server that stays until the end, and Wine's services: every timed run
# finds them warm.
wineserver -p
wine wineboot </dev/null >/dev/null 2>&1

# Runs one program and prints, in ms from the process start: the main window
# shown, the process created (as Wine noted it), wWinMain entered, the
# application prepared, the windows built, show() done; then the peak working
# set in kB, the CPU time in ms until shown and that from wWinMain on (-1 when
# the program does not say). The process learns its Linux id (for its CPU time) from
# KELMORA_UNIX_PID: the shell that sets it becomes the process (exec).
measure() {
  local report=$work/report.txt t0
  rm -f "$report"
  t0=$(date +%s%6N)
  # shellcheck disable=SC2016
  if ! timeout 60 sh -c 'KELMORA_UNIX_PID=$$ exec wine "$0" "$1"' "$1" "Z:${report//\//\\}" \
    </dev/null >/dev/null 2>&1 || [ ! -s "$report" ]; then
    echo "$(basename "$1") did not report its window shown" >&2
    return 1
  fi
  tr -d '\r' <"$report" | awk -v t0="$t0" '{
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.3f %.3f %.3f %.3f %.3f %.3f %d %.3f %.3f\n", (v["shown_us"] - t0) / 1000,
      (v["created_us"] - t0) / 1000, (v["main_us"] - t0) / 1000, (v["prepared_us"] - t0) / 1000,
      (v["built_us"] - t0) / 1000, (v["show_us"] - t0) / 1000, v["peak_kb"],
      ("cpu_us" in v) ? v["cpu_us"] / 1000 : -1,
      ("cpu_us" in v && "main_cpu_us" in v) ? (v["cpu_us"] - v["main_cpu_us"]) / 1000 : -1
  }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# Warm-up: fills the file cache and creates the base amount key, so the timed
# runs start as every start after the first does.
# Another build's start-up (an earlier version, say) in the same rounds.
before=${KELMORA_BENCH_BEFORE:-}
measure "$program" >/dev/null
measure "$bare" >/dev/null
measure "$faces" >/dev/null
[ -n "$before" ] && measure "$before" >/dev/null
for _ in $(seq "$runs"); do
  measure "$program" >>"$work/program.txt"
  measure "$bare" >>"$work/bare.txt"
  measure "$faces" >>"$work/faces.txt"
  [ -n "$before" ] && measure "$before" >>"$work/before.txt"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Column N of a file: median, p10, p90 (nearest rank), min, max.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ a[NR] = $1 } END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    p10 = a[int(NR * 0.1 + 0.999999)]; p90 = a[int(NR * 0.9 + 0.999999)]
    printf "%.1f %.1f %.1f %.1f %.1f\n", m, p10, p90, a[1], a[NR]
  }'
}
median() { stats "$1" "$2" | cut -d' ' -f1; }

whiches=(program bare faces)
[ -n "$before" ] && whiches+=(before)
name_of() {
  case $1 in
    program) echo "kelmora" ;;
    bare) echo "bare window with the tabs" ;;
    faces) echo "bare window with the faces" ;;
    before) echo "kelmora before" ;;
  esac
}
echo "Wine: $(wine --version 2>/dev/null), display $display_note, $(nproc) CPUs," \
  "load average $load_before before, $load_after after"
echo "runs: $runs each, alternately, warm wineserver; process start -> main window shown and painted"
[ -n "$before" ] && echo "kelmora before: $before"
# One figure of every program: its median (p10, p90) and its ratio to the
# bare windows'. Column 1 is the wall clock, 8 the CPU time, 9 that from
# wWinMain on.
figures() {
  local column=$1 which m p10 p90 lo hi
  local bare_median faces_median
  bare_median=$(median "$work/bare.txt" "$column")
  faces_median=$(median "$work/faces.txt" "$column")
  for which in "${whiches[@]}"; do
    read -r m p10 p90 lo hi < <(stats "$work/$which.txt" "$column")
    printf '  %-28s median %7.1f ms  p10 %7.1f  p90 %7.1f  (min %.1f, max %.1f)' \
      "$(name_of "$which"):" "$m" "$p10" "$p90" "$lo" "$hi"
    case $which in
      program | before)
        awk -v p="$m" -v b="$bare_median" -v f="$faces_median" \
          'BEGIN { printf "  ratio %.2f to the faces, %.2f to the tabs", p / f, p / b }'
        ;;
    esac
    echo
  done
}
echo "wall clock, process start -> shown (goal: kelmora <= 1.1 x the bare window with the faces):"
figures 1
if [ "$(median "$work/program.txt" 8)" != "-1.0" ]; then
  echo "CPU time of the process until shown (its own threads; not Wine's server or desktop):"
  figures 8
  echo "the same from wWinMain on (without Wine's start of the process, the same for all):"
  figures 9
fi
# Without Wine's start of the process, the same for all: from wWinMain on.
for which in "${whiches[@]}"; do
  awk '{ print $1 - $3 }' "$work/$which.txt" >"$work/$which.own"
done
read -r po _ < <(stats "$work/program.own" 1)
read -r bo _ < <(stats "$work/bare.own" 1)
read -r fo _ < <(stats "$work/faces.own" 1)
awk -v p="$po" -v b="$bo" -v f="$fo" 'BEGIN {
  printf "from wWinMain to shown: kelmora median %.1f ms, bare window with the faces %.1f ms" \
    " (ratio %.2f), with the tabs %.1f ms (ratio %.2f)\n", p, f, p / f, b, p / b
}'
for which in "${whiches[@]}"; do
  read -r kb _ _ _ max_kb < <(stats "$work/$which.txt" 7)
  awk -v n="$(name_of "$which")" -v kb="$kb" -v max="$max_kb" \
    'BEGIN { printf "peak working set, %s: median %.1f MB (max %.1f MB)\n", n, kb / 1024, max / 1024 }'
done
echo "medians, ms from the process start, at which each step ended:"
echo "                                created  wWinMain  prepared  built    show   shown"
for which in "${whiches[@]}"; do
  printf '  %-28s %7.1f %9.1f %9.1f %6.1f %7.1f %7.1f\n' "$(name_of "$which")" \
    "$(median "$work/$which.txt" 2)" "$(median "$work/$which.txt" 3)" \
    "$(median "$work/$which.txt" 4)" "$(median "$work/$which.txt" 5)" \
    "$(median "$work/$which.txt" 6)" "$(median "$work/$which.txt" 1)"
done
