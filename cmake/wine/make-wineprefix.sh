#!/bin/sh
# Usage: make-wineprefix.sh PREFIX SETTINGS.reg
# Makes the 64-bit Wine prefix of a cross build (about 12 s) and applies the
# settings of a .reg file.
set -eu
prefix=$1 settings=$2
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
rm -rf "$prefix"
wineboot --init </dev/null >/dev/null 2>&1
# Debian's wine does not find /usr/share/wine/fonts (package fonts-wine);
# Marlett draws caption buttons, scroll arrows and check marks.
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  ln -sf /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/marlett.ttf"
fi
tmp="$prefix/drive_c/windows/temp/settings.reg"
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$settings"; } > "$tmp"
wine regedit /S 'C:\windows\temp\settings.reg' </dev/null >/dev/null 2>&1
rm -f "$tmp"
wineserver -w
touch "$prefix/.kelmora-ready"
