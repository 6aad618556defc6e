#!/bin/bash
# Inside the Debian 11 root (scripts/debian11-stage), with the source tree at
# /src: builds and tests Kelmora against Qt 5.15 and makes the domestic
# desktops' packages.
#   debian11-build.sh amd64   the whole suite (Release, warnings are errors,
#                             Qt's tests offscreen) in /build/amd64, then the
#                             amd64 package
#   debian11-build.sh arm64   the cross build in /build/arm64; the toolkit-free
#                             suite (core, store, pages) under qemu, then the
#                             arm64 package
# The packages go to /build/packages.
set -euo pipefail
arch=$1
build=/build/$arch
configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORA_WERROR=ON
  -DKELMORA_BUILD_BENCHMARKS=OFF -DKELMORA_QT_MAJOR=5)
jobs=${KELMORA_JOBS:-2}
# A new root has no /build yet.
mkdir -p "$build" /build/packages

# quietly LOG COMMAND...: COMMAND's output to LOG, shown when it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 60 "$log"; return 1; }
}

# run_tests DIR TIMEOUT: ctest in DIR (CMake 3.18's ctest has no --test-dir),
# its summary, or the failures' output.
run_tests() {
  local log=$1/ctest.log
  if ! (cd "$1" && ctest --output-on-failure -j"$jobs" --timeout "$2") >"$log" 2>&1; then
    grep -B2 -A40 -E 'Failed|Exception|Timeout|Not Run' "$log" | tail -n 200
    tail -n 20 "$log"
    return 1
  fi
  grep -E 'tests passed|Skipped\)' "$log"
}

case $arch in
  amd64)
    cmake -S /src -B "$build" "${configure[@]}" >"$build.configure.log" 2>&1 ||
      { cat "$build.configure.log"; exit 1; }
    echo "-- build (amd64, Qt $(dpkg-query -W -f='${Version}' libqt5core5a:amd64))"
    quietly "$build.build.log" cmake --build "$build" -j"$jobs"
    echo "-- test (amd64)"
    run_tests "$build" 600
    ;;
  arm64)
    cmake -S /src -B "$build" "${configure[@]}" \
      -DCMAKE_TOOLCHAIN_FILE=/src/cmake/aarch64-linux-gnu.cmake >"$build.configure.log" 2>&1 ||
      { cat "$build.configure.log"; exit 1; }
    # The program and the toolkit-free tests only: the widget tests need a
    # display's worth of emulation and run on amd64.
    targets=$(cmake --build "$build" --target help |
      sed -n 's/^\(\(core\|store\|pages\)_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
    echo "-- build (arm64: kelmora and $(wc -w <<<"$targets") test programs)"
    # shellcheck disable=SC2086
    quietly "$build.build.log" cmake --build "$build" -j"$jobs" --target kelmora $targets
    echo "-- test under qemu-aarch64 (core, store, pages)"
    for folder in core store pages; do
      run_tests "$build/tests/$folder" 900
    done
    ;;
  *)
    echo "debian11-build.sh amd64|arm64" >&2
    exit 2
    ;;
esac

bash /src/scripts/lib/debian11-package.sh "$arch" "$build" /build/packages
