# The one way to end a Wine prefix's processes, sourced by scripts/test-windows,
# scripts/package-test-windows and the Windows start-up benchmark:
#   kelmora_stop_wine PREFIX      ends the wineserver of the Wine prefix PREFIX
#                                 and every Wine process of it (and no other),
#                                 waiting up to 20 s for them to go; harmless
#                                 when none runs or the prefix is not made yet
kelmora_stop_wine() {
  local prefix=$1
  [ -d "$prefix" ] || return 0
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix timeout 20 wineserver -w 2>/dev/null || true
}
