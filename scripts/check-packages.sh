#!/usr/bin/env bash
# Installs the Debian packages on a fresh Debian 12 (a chroot made with
# debootstrap) with apt resolving their dependencies, starts each installed
# program there on a virtual display until its first window shows, then
# removes the packages again. Needs root (debootstrap, chroot, mount).
#
#   scripts/check-packages.sh [PACKAGE_DIR]
#
# PACKAGE_DIR defaults to build/dev/packages; the screenshots of the
# first windows go to build/dev/check/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=$(realpath "${1:-build/dev/packages}")
shots=$(realpath -m build/dev/check)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
programs=(pelbry dovetone leafgate)
declare -A desktop_id=([pelbry]=org.pelbry.Pelbry [dovetone]=org.pelbry.Dovetone
                       [leafgate]=org.pelbry.Leafgate)

fail() { echo "check-packages: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root for debootstrap and chroot"
for p in "${programs[@]}"; do
  compgen -G "$packages/${p}_*.deb" >/dev/null || fail "no package for $p in $packages"
done

work=$(mktemp -d /var/tmp/check-packages.XXXXXX)
root=$work/root
cleanup() {
  for m in tmp/.X11-unix proc; do
    mountpoint -q "$root/$m" 2>/dev/null && umount -l "$root/$m"
  done
  # Never follow a mount that failed to come off into the host.
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "== Package contents"
for p in "${programs[@]}"; do
  deb=$(compgen -G "$packages/${p}_*.deb")
  mkdir -p "$work/contents/$p"
  dpkg-deb -x "$deb" "$work/contents/$p"
  tree=$work/contents/$p/usr
  id=${desktop_id[$p]}
  [ "$(readlink "$tree/bin/$p")" = "../lib/$p/$p" ] || fail "$p: /usr/bin/$p is not a link to ../lib/$p/$p"
  [ -x "$tree/lib/$p/$p" ] || fail "$p: the program is missing"
  [ -f "$tree/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "$p: the icon is missing"
  [ -f "$tree/share/doc/$p/copyright" ] || fail "$p: the copyright file is missing"
  desktop-file-validate "$tree/share/applications/$id.desktop" | { grep -v ': hint: ' || true; } \
    | { ! grep . ; } || fail "$p: the desktop entry does not validate"
  appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "$p: the AppStream metainfo does not validate"
  echo "$p: $(dpkg-deb -f "$deb" Package Version Depends | tr '\n' ' ')"
done
[ -f "$work/contents/pelbry/usr/lib/pelbry/Questions1.rae" ] || fail "pelbry: the question bank is missing"

echo "== A fresh Debian 12 ($mirror)"
started=$SECONDS
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
  || { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
echo "debootstrap: $((SECONDS - started)) s"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/.X11-unix" /tmp/.X11-unix
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root/tmp/packages"
cp "$packages"/*.deb "$root/tmp/packages/"

echo "== apt install of the packages"
started=$SECONDS
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
debs=()
for deb in "$root"/tmp/packages/*.deb; do debs+=("/tmp/packages/${deb##*/}"); done
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${debs[@]}" >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; fail "apt could not install the packages"; }
echo "apt install: $((SECONDS - started)) s, $(grep -c '^Setting up' "$work/apt.log") packages set up"
for p in "${programs[@]}"; do
  in_root dpkg-query -W -f='${Status}\n' "$p" | grep -q 'install ok installed' || fail "$p is not installed"
done

echo "== Each program's first window"
declare -A first_title=([pelbry]=Pelbry [dovetone]=Dovetone [leafgate]=Leafgate)
# The box each program shows when it cannot start (Leafgate's "no disc" box is
# expected here: the chroot has no disc).
declare -A refused=([pelbry]="Pelbry cannot start" [dovetone]="" [leafgate]="")
mkdir -p "$shots"
for p in "${programs[@]}"; do
  # The chroot shares the virtual display's socket; -ac lets its programs in
  # without the host's authority file.
  xvfb-run -a -s '-ac -screen 0 1280x1024x24' \
    scripts/first-window.sh "$p" "${first_title[$p]}" "$shots/installed-$p.png" \
      ${refused[$p]:+--refuse "${refused[$p]}"} -- \
    chroot "$root" env -u XAUTHORITY -u XDG_RUNTIME_DIR PATH=/usr/bin:/bin LANG=C.UTF-8 \
      HOME="/tmp/home-$p" "$p" \
    || fail "$p did not show its first window"
done

echo "== apt remove"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "${programs[@]}" >"$work/remove.log" 2>&1 \
  || { tail -20 "$work/remove.log"; fail "apt could not remove the packages"; }
for p in "${programs[@]}"; do
  [ ! -e "$root/usr/lib/$p" ] && [ ! -e "$root/usr/bin/$p" ] || fail "$p left files behind"
done
echo "check-packages: all packages install, start and remove cleanly"
