#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless; where a Clang with
# libFuzzer is installed, also runs every fuzz target for FUZZ_SECONDS (30 by default; 0 skips).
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

# Whether clang++ can build a libFuzzer target here.
has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local built=$?
  rm -rf "$probe"
  return $built
}

if [ "$build" = build ] && [ "${FUZZ_SECONDS:-30}" != 0 ] && has_libfuzzer; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTOLMERIN_FUZZ=ON -DTOLMERIN_BENCH=OFF >/dev/null
  cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers
  scripts/run-fuzzers build-fuzz
fi

export QT_QPA_PLATFORM=offscreen
cd "$build"
# ctest's summary is the last thing this script prints.
exec ctest --parallel "$(nproc)" --output-on-failure --timeout 300
