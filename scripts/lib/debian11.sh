# The Debian 11 (bullseye) build root of the domestic desktops' packages,
# sourced by scripts/debian11-stage:
#   kelmora_debian11_archives     prints the two archive URIs of this machine's
#                                 apt sources: "DEBIAN SECURITY"
#   kelmora_debian11_root DIR     makes the root in DIR with debootstrap and
#                                 the packages below, or keeps it when its stamp
#                                 says it is complete with the same packages
#   kelmora_debian11_in DIR CMD...
#                                 runs CMD as root inside DIR, in a private
#                                 mount namespace with /proc, /sys, /dev, the
#                                 source tree at /src and the X server's
#                                 sockets at /tmp/.X11-unix (nothing stays
#                                 mounted when CMD ends)

# What the build root holds: the build tools and GoogleTest, Qt 5.15 for
# amd64 and arm64 (with amd64's moc and rcc), the arm64 cross compiler and
# arm64 C and C++ libraries, and what the packages are made and checked with.
kelmora_debian11_packages=(
  g++ cmake ninja-build pkg-config file binutils patchelf
  libgtest-dev libgmock-dev
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei
  xauth x11-utils
  g++-aarch64-linux-gnu binutils-aarch64-linux-gnu
  libc6:arm64 libstdc++6:arm64 libc6-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  qtbase5-dev:arm64 libqt5opengl5-dev:arm64
)
kelmora_debian11_suite=bullseye

# The first URI of this machine's apt sources (deb822 .sources files and the
# one-line sources.list) whose path ends in /debian, and the first ending in
# /debian-security.
kelmora_debian11_archives() {
  local files=() uri debian='' security=''
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  while read -r uri; do
    uri=${uri%/}
    case $uri in
      */debian-security) [ -n "$security" ] || security=$uri ;;
      */debian) [ -n "$debian" ] || debian=$uri ;;
    esac
  done < <(
    # deb822: "URIs: a b"; one-line: "deb [options] URI suite components".
    sed -n -e 's/^[[:space:]]*URIs:[[:space:]]*//p' "${files[@]}" | tr ' ' '\n'
    sed -n -e 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' \
      "${files[@]}"
  )
  if [ -z "$debian" ]; then
    echo "no Debian archive in this machine's apt sources" >&2
    return 1
  fi
  # Without a security archive of its own, the machine's main host serves it.
  [ -n "$security" ] || security=${debian%/debian}/debian-security
  echo "$debian $security"
}

kelmora_debian11_in() {
  local dir=$1 src
  shift
  src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  mkdir -p "$dir/src" "$dir/tmp/.X11-unix"
  unshare --mount --propagation private -- /bin/bash -euc '
    dir=$1 src=$2
    shift 2
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount --bind "$src" "$dir/src"
    [ -d /tmp/.X11-unix ] && mount --bind /tmp/.X11-unix "$dir/tmp/.X11-unix"
    exec chroot "$dir" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
      HOME=/root LANG=C.UTF-8 TERM=dumb ${DISPLAY:+DISPLAY=$DISPLAY} "$@"
  ' kelmora-debian11 "$dir" "$src" "$@"
}

kelmora_debian11_root() {
  local dir=$1 archives debian security stamp hash
  archives=$(kelmora_debian11_archives) || return 1
  read -r debian security <<<"$archives"
  stamp=$dir/.kelmora-packages
  hash=$(printf '%s\n' "$kelmora_debian11_suite" "${kelmora_debian11_packages[@]}" | sha256sum | cut -d' ' -f1)
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
    echo "-- the Debian 11 root in $dir is complete; kept"
    return 0
  fi
  if [ ! -f "$dir/.kelmora-base" ]; then
    echo "-- debootstrap $kelmora_debian11_suite from $debian"
    rm -rf "$dir"
    mkdir -p "$dir"
    debootstrap --variant=minbase --arch=amd64 "$kelmora_debian11_suite" "$dir" "$debian" \
      >"$dir.debootstrap.log" 2>&1 || {
      tail -n 30 "$dir.debootstrap.log"
      return 1
    }
    touch "$dir/.kelmora-base"
  fi
  rm -f "$stamp"
  # Only the release and its updates: the security archive's arm64 packages
  # are not served everywhere, and a package for two architectures must be
  # the same version for both (the security archive's URI is printed for
  # the record).
  echo "-- archives: $debian (the security archive $security is not used)"
  cat >"$dir/etc/apt/sources.list" <<EOF
deb $debian $kelmora_debian11_suite main
deb $debian $kelmora_debian11_suite-updates main
EOF
  # No daemons start inside the root; nothing is recommended beyond what is asked.
  printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
  chmod 0755 "$dir/usr/sbin/policy-rc.d"
  printf 'APT::Install-Recommends "false";\nAPT::Install-Suggests "false";\n' \
    >"$dir/etc/apt/apt.conf.d/90kelmora"
  echo "-- the packages of the Debian 11 root"
  kelmora_debian11_in "$dir" /bin/sh -ec '
    dpkg --add-architecture arm64
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "$@" >/var/log/kelmora-packages.log 2>&1 ||
      { tail -n 40 /var/log/kelmora-packages.log; exit 1; }
    apt-get clean
  ' sh "${kelmora_debian11_packages[@]}" || return 1
  # The arm64 programs run under the host's qemu, started explicitly.
  install -m 0755 "$(command -v qemu-aarch64-static)" "$dir/usr/local/bin/qemu-aarch64-static"
  echo "$hash" >"$stamp"
}
