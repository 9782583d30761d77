#!/usr/bin/env bash
# Installs what building and testing Vremiks needs and is not there yet, from
# Debian's packages, then configures and builds. Sourced by ./run and ./test.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/packages.sh"

# Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not bring.
PACKAGES=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  fonts-liberation2 fontconfig locales
  desktop-file-utils appstream
)

install_missing "${PACKAGES[@]}"

build_in() {
  # $1: build folder, the rest: extra cmake options
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "${JOBS:-$(nproc)}"
}
