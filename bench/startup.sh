#!/usr/bin/env bash
# Start-up benchmark: runs the program's start-up (startup_bench), a bare Qt
# window of the same size with the same tabs (bare_window_bench) and a bare
# window of the same shape that draws a line in every face, size and weight
# the program's start draws (bare_faces_window_bench), interleaved, N times
# each, and prints the median time from the process start to the window shown,
# the peak memory, and the program's ratios to the two bare windows.
#   bench/startup.sh [build-dir] [runs]      (default build/release, 21)
#   KELMORA_BENCH_BEFORE=<other build>/bench/startup_bench bench/startup.sh ...
#     runs another build's start-up in the same rounds, for a before and after.
# The base amount store lives in a temporary directory. The platform is
# offscreen unless KELMORA_BENCH_PLATFORM=xvfb, which starts a virtual X
# server for the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-21}
program="$build/bench/startup_bench"
bare="$build/bench/bare_window_bench"
faces="$build/bench/bare_faces_window_bench"
for exe in "$program" "$bare" "$faces"; do
  [ -x "$exe" ] || { echo "missing $exe: cmake --build $build --target startup_bench bare_window_bench bare_faces_window_bench"; exit 1; }
done
# Another build's start-up (an earlier version, say) run in the same rounds.
before=${KELMORA_BENCH_BEFORE:-}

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
declare -A ms_of kb_of
names=(program bare faces)
[ -n "$before" ] && names+=(before)
for name in "${names[@]}"; do ms_of[$name]=""; kb_of[$name]=0; done
# Warm-up: fills the file cache and creates the base amount key, so the timed
# runs start as every start after the first does.
for name in "${names[@]}"; do run "${!name}" >/dev/null; done
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do
    line=$(run "${!name}")
    ms=${line#shown_ms=}; ms=${ms%% *}; kb=${line##*peak_kb=}
    ms_of[$name]+=" $ms"
    ((kb > kb_of[$name])) && kb_of[$name]=$kb
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
declare -A median_of
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  median_of[$name]=$(median ${ms_of[$name]})
done
label() {
  case $1 in
    program) echo "kelmora main window" ;;
    before) echo "kelmora before ($before)" ;;
    bare) echo "bare window with the tabs" ;;
    faces) echo "bare window, same faces" ;;
  esac
}
echo "platform: ${QT_QPA_PLATFORM}, runs: ${runs} each, interleaved"
for name in "${names[@]}"; do
  printf '%-28s median %7.1f ms, peak memory %5.1f MB\n' "$(label "$name")" "${median_of[$name]}" \
    "$(awk -v k="${kb_of[$name]}" 'BEGIN {print k / 1024}')"
done
for name in program before; do
  [ -n "${median_of[$name]:-}" ] || continue
  awk -v n="$(label "$name")" -v p="${median_of[$name]}" -v b="${median_of[bare]}" \
      -v f="${median_of[faces]}" -v pk="${kb_of[$name]}" -v fk="${kb_of[faces]}" \
      'BEGIN {printf "%s: ratio %.2f to the bare window, %.2f to the one with the same faces (goal <= 1.05), memory %+.1f MB beside it (goal within 2)\n", n, p / b, p / f, (pk - fk) / 1024}'
done
