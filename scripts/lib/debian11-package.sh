#!/bin/bash
# Inside the Debian 11 root: makes the self-contained package of one
# architecture from a finished build, for desktops with glibc 2.29 or later.
#   debian11-package.sh ARCH BUILD_DIR OUT_DIR
# The program and the Qt 5.15 it was built with live in /usr/lib/kelmora:
#   kelmora                 the program (RUNPATH $ORIGIN/lib), /usr/bin/kelmora
#                           links to it
#   qt.conf                 Qt's plugins are the ones beside the program
#   lib/                    Qt's libraries and what they need that a desktop
#                           does not surely have (RUNPATH $ORIGIN)
#   plugins/platforms/      the X11 (xcb) platform plugin
#   plugins/imageformats/   the JPEG reader of the pictures
# glibc, the C++ runtime, X11, OpenGL, D-Bus, GLib, fontconfig and FreeType
# are the desktop's own, named in Depends. The desktop entry, metainfo,
# icons, documents, the machine-wide hive's folder and the purge script are
# those of the Debian package (cmake/Packaging.cmake).
set -euo pipefail
arch=$1 build=$2 out=$3
case $arch in
  amd64) triplet=x86_64-linux-gnu tools= ;;
  arm64) triplet=aarch64-linux-gnu tools=aarch64-linux-gnu- ;;
  *) echo "no such architecture: $arch" >&2; exit 2 ;;
esac
qt_plugins=/usr/lib/$triplet/qt5/plugins
stage=$build/deb
app=$stage/usr/lib/kelmora
rm -rf "$stage"
mkdir -p "$out"

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
mkdir -p "$app/lib" "$app/plugins/platforms" "$app/plugins/imageformats"
mv "$stage/usr/bin/kelmora" "$app/kelmora"
ln -s ../lib/kelmora/kelmora "$stage/usr/bin/kelmora"
cp "$qt_plugins/platforms/libqxcb.so" "$app/plugins/platforms/"
cp "$qt_plugins/imageformats/libqjpeg.so" "$app/plugins/imageformats/"
printf '[Paths]\nPrefix = .\nPlugins = plugins\n' >"$app/qt.conf"

# The libraries every desktop with an X11 session has, of versions old
# enough: these are not shipped but depended on.
system_library='^(ld-linux.*|lib(c|m|dl|rt|pthread|resolv|util)|libgcc_s|libstdc\+\+|libX11|libX11-xcb|libXau|libXdmcp|libXext|libXrender|libxcb|libxcb-(glx|randr|render|shape|shm|sync|xfixes|dri2|dri3|present)|libGL|libGLX|libGLdispatch|libEGL|libOpenGL|libfontconfig|libfreetype|libexpat|libz|libpng16|libbrotli(common|dec)|libglib-2\.0|libgthread-2\.0|libpcre|libdbus-1|libsystemd|liblzma|liblz4|libgcrypt|libgpg-error|libzstd|libbsd|libmd|libuuid|libffi|libselinux)\.so'

# The NEEDED entries of an ELF file, resolved in the architecture's folders.
needed() {
  "${tools}objdump" -p "$1" | sed -n 's/^ *NEEDED *//p'
}
find_library() {
  local dir
  for dir in /usr/lib/$triplet /lib/$triplet; do
    [ -e "$dir/$1" ] && { readlink -f "$dir/$1"; return 0; }
  done
  echo "$1 is not found for $arch" >&2
  return 1
}
declare -A seen=()
system=()
bundle() {
  local name path
  for name in $(needed "$1"); do
    [ -n "${seen[$name]:-}" ] && continue
    seen[$name]=1
    path=$(find_library "$name")
    if [[ $name =~ $system_library ]]; then
      system+=("$path")
    else
      cp "$path" "$app/lib/$name"
      bundle "$path"
    fi
  done
}
for elf in "$app/kelmora" "$app"/plugins/*/*.so; do
  bundle "$elf"
done

"${tools}strip" --strip-unneeded "$app/kelmora" "$app"/lib/* "$app"/plugins/*/*.so
patchelf --set-rpath '$ORIGIN/lib' "$app/kelmora"
for lib in "$app"/lib/*; do patchelf --set-rpath '$ORIGIN' "$lib"; done
for plugin in "$app"/plugins/*/*.so; do patchelf --set-rpath '$ORIGIN/../../lib' "$plugin"; done

# The packages of the libraries left to the desktop: Debian's names, which
# Ubuntu, Kylin, openKylin and deepin share.
depends=$(for path in "${system[@]}"; do dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1; done |
  sort -u | grep -vx 'libc6' | paste -sd, | sed 's/,/, /g')
# libstdc++6 from the GCC whose library has the newest GLIBCXX_ version the
# shipped files need (3.4.26 is GCC 9's, 3.4.28 GCC 10's).
glibcxx=$(find "$app" -type f -exec "${tools}objdump" -T {} + 2>/dev/null |
  grep -o 'GLIBCXX_3\.4\.[0-9]*' | sort -uV | tail -n 1 || true)
case ${glibcxx#GLIBCXX_} in
  3.4.2[6-7]) depends=${depends/libstdc++6/libstdc++6 (>= 9)} ;;
  3.4.28) depends=${depends/libstdc++6/libstdc++6 (>= 10)} ;;
esac
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
mkdir -p "$stage/DEBIAN"
install -m 0755 "$build/debian/postrm" "$stage/DEBIAN/postrm"
cat >"$stage/DEBIAN/control" <<EOF
Package: kelmora
Version: $version
Architecture: $arch
Maintainer: The Kelmora project
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: libc6 (>= 2.29), $depends, fonts-arphic-uming, fonts-arphic-ukai, fonts-wqy-zenhei
Section: misc
Priority: optional
Description: litigation fee and hearing date calculator for Chinese courts
 Kelmora computes the litigation fees of the Measures on the Payment of
 Litigation Costs (State Council Decree No. 481) and the hearing date
 after service by public notice.
 .
 This build carries its own Qt 5.15 and runs on desktops with glibc 2.29
 or later (Kylin V10, openKylin, deepin 23, Debian 11 and 12, Ubuntu 20.04
 and later).
EOF
deb=$out/kelmora_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "-- $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
