#!/usr/bin/env bash
# Installs what is missing from Debian's packages, then configures and builds.
# Sourced by ./run, which needs only what building and running take, and by
# ./test, scripts/bench and scripts/screenshots, which also need the test tools:
# they set VREMIKS_SETUP=test before sourcing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/packages.sh"

# Building and running: the compiler, CMake, Qt 6, the fonts the windows are
# designed for, and Qt's own translations, which word Qt's dialogs (the file
# dialog of the report) in the user's language. Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev
# does not bring.
RUN_PACKAGES=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  fonts-liberation2 fontconfig
  qt6-translations-l10n
)
# Testing besides: GoogleTest, Google Benchmark, clang with its sanitizer
# runtimes and libFuzzer, clang-format and clang-tidy, the locales the number
# tests make, and the validators of the launcher entry and the AppStream metadata.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format clang-tidy-15
  locales
  desktop-file-utils appstream
)

if [ "${VREMIKS_SETUP:-run}" = test ]; then
  install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
else
  install_missing "${RUN_PACKAGES[@]}"
fi

build_in() {
  # $1: build folder, the rest: extra cmake options
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "${JOBS:-$(nproc)}"
}
