#!/usr/bin/env bash
# Builds the Debian package from a finished build, validates what it installs, installs it
# into this machine (so its declared dependencies must resolve) and starts Morrowly from
# its desktop entry under Xvfb (packaging/check-launch.sh). Installing needs root or sudo:
# without either the check fails in CI (CI=true) and is skipped elsewhere. A package this
# check installed is removed again at the end.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: packaging/check-package.sh BUILD_DIR}" && pwd)"
app_id=dev.planner.morrowly
icon_sizes=(16 24 32 48 64 128 256 512)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
can_install() { [ "$(id -u)" = 0 ] || sudo -n true 2>/dev/null; }

work="$(mktemp -d)"
installed_here=no
cleanup() {
  if [ "$installed_here" = yes ]; then
    echo "-- removing the package"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q morrowly >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "-- building the package"
rm -f "$build"/morrowly_*.deb
cmake --build "$build" --target package >"$work/package.log" 2>&1 || {
  cat "$work/package.log"
  fail "the package did not build"
}
debs=("$build"/morrowly_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one morrowly_*.deb in the build folder"; fi
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends Recommends

echo "-- contents"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop_file="usr/share/applications/$app_id.desktop"
metainfo="usr/share/metainfo/$app_id.metainfo.xml"
for file in usr/bin/morrowly "$desktop_file" "$metainfo" usr/share/icons/hicolor/scalable/apps/morrowly.svg; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in "${icon_sizes[@]}"; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/morrowly.png"
  [ -f "$icon" ] || fail "the package lacks the $size px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the $size px icon is $(identify -format '%wx%h' "$icon")"
done
# Without the libraries it links, a fresh machine would install a package that cannot start.
dpkg-deb -f "$deb" Depends | grep -q 'libwebkit2gtk-4\.1-0' || fail "Depends does not name the web view's library"
grep -qF "<release version=\"$version\"" "$root/$metainfo" || fail "the metainfo has no release $version"
if readelf -S "$root/usr/bin/morrowly" | grep -qF .debug_info; then fail "the executable keeps its debug information"; fi

echo "-- desktop-file-validate"
desktop-file-validate "$root/$desktop_file" || fail "the desktop entry is not valid"
echo "-- appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/$metainfo" || fail "the metainfo is not valid"

if ! can_install; then
  echo "Installing the package needs root or password-less sudo."
  if [ "${CI:-}" = true ]; then fail "cannot install the package"; fi
  echo "SKIPPED: installing and starting the package"
  exit 0
fi

echo "-- apt-get install $deb"
dpkg-query -W -f='${Status}' morrowly 2>/dev/null | grep -q "install ok installed" || installed_here=yes
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "the package did not install"
}
echo "installed size: $(dpkg-query -W -f='${Installed-Size}' morrowly) KiB"
[ "$(/usr/bin/morrowly --version)" = "$version" ] || fail "/usr/bin/morrowly --version does not print $version"
for file in "$desktop_file" "$metainfo"; do
  cmp -s "$root/$file" "/$file" || fail "/$file differs from the package's"
done

xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- bash "$here/check-launch.sh" "/$desktop_file"
echo "package check passed"
