#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# Usage: ./test.sh [--sanitize]     (--sanitize builds with ASan and UBSan in build-sanitize/)
set -euo pipefail
cd "$(dirname "$0")"

build=build
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  cmake_args+=(-DSANITIZE=ON -DTOLMERIN_BENCH=OFF)
fi

scripts/install-deps
scripts/check-format

cmake -S . -B "$build" -G Ninja "${cmake_args[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd "$build"
# ctest's summary is the last thing this script prints.
exec ctest --parallel "$(nproc)" --output-on-failure --timeout 300
