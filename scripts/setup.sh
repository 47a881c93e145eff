#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Morrowly and builds it, then either starts the
# app (`run`, the default) or runs every test suite (`test`). The test run builds with
# warnings as errors, and the core's tests a second time with the sanitizers.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
action="${1:-run}"
build="${MORROWLY_BUILD_DIR:-$root/build}"
sanitized_build="$build-sanitize"
fuzz_build="$build-fuzz"

apt_packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  libgtk-3-dev libwebkit2gtk-4.1-dev libgl1-mesa-dri libbrotli-dev
  libsqlite3-dev libicu-dev nlohmann-json3-dev libcurl4-openssl-dev libsecret-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  nodejs npm
  xvfb xauth dbus dbus-x11 at-spi2-core webkit2gtk-driver xdotool imagemagick
  locales tzdata postgresql
  # The crash cycles check the database with it.
  sqlite3
  # The package: drawing its icons, validating its desktop files, launching it from its entry.
  librsvg2-bin desktop-file-utils appstream libglib2.0-bin procps
  # What the web view plays sounds with: MP3, WAV, Ogg and WebM (good, base), AAC and M4A
  # (libav), and an output that works without a sound server (alsa).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-alsa
)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
  local missing=()
  for p in "${apt_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The machine's own node may be newer than Debian's; keep it when present.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    missing=($(printf '%s\n' "${missing[@]}" | grep -vx -e nodejs -e npm || true))
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "==> Installing: ${missing[*]}"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  # Tests pin an English UTF-8 locale.
  if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf8$'; then
    as_root sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
    as_root locale-gen >/dev/null
  fi
}

install_npm() {
  for dir in "$root/web" "$root"/tools/*/ "$root/tests/e2e"; do
    if [ -f "$dir/package-lock.json" ]; then
      echo "==> npm ci in ${dir#$root/}"
      (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    fi
  done
}

# ccache keeps a rerun on the same machine short; a fresh machine compiles everything once.
configure() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

build_all() {
  echo "==> Building"
  configure "$build" RelWithDebInfo "$@"
  cmake --build "$build" -j"$(nproc)"
}

# Only the core and its tests, unoptimised (quicker to compile, assertions on): the shell,
# the face and the benchmarks add nothing here.
build_sanitized() {
  echo "==> Building the core's tests with AddressSanitizer and UndefinedBehaviorSanitizer"
  configure "$sanitized_build" Debug -DMORROWLY_SANITIZE=ON -DMORROWLY_WERROR=ON -DMORROWLY_BUILD_SHELL=OFF \
    -DMORROWLY_BUILD_BENCHMARKS=OFF
  cmake --build "$sanitized_build" -j"$(nproc)" --target core_tests
}

# The libFuzzer targets, with clang and the sanitizers; only they and the libraries they
# use are built.
build_fuzzers() {
  echo "==> Building the fuzz targets"
  configure "$fuzz_build" RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMORROWLY_BUILD_FUZZERS=ON \
    -DMORROWLY_BUILD_SHELL=OFF -DMORROWLY_BUILD_TESTS=OFF -DMORROWLY_BUILD_BENCHMARKS=OFF
  local targets=("$root"/fuzz/*_fuzz.cpp)
  targets=("${targets[@]##*/}")
  cmake --build "$fuzz_build" -j"$(nproc)" --target "${targets[@]%.cpp}"
}

install_packages
install_npm

case "$action" in
  run)
    build_all -DMORROWLY_WERROR=OFF -DMORROWLY_BUILD_CORE_TESTS=ON
    exec "$build/morrowly"
    ;;
  test)
    # The core's tests are built once, in the sanitized folder, and run from there.
    build_all -DMORROWLY_WERROR=ON -DMORROWLY_BUILD_CORE_TESTS=OFF
    build_sanitized
    build_fuzzers
    exec bash "$root/scripts/run-tests.sh" "$build" "$sanitized_build" "$fuzz_build"
    ;;
  *)
    echo "usage: scripts/setup.sh [run|test]" >&2
    exit 2
    ;;
esac
