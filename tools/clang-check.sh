#!/usr/bin/env bash
# Builds everything (the engine, the game, the tests, the benchmarks and the fuzz targets)
# with clang in build-clang/, every warning an error. Nothing is run: ./test.sh runs the
# tests with gcc. No optimisation and no debug information keep it quick, and then ccache
# (used when CMAKE_CXX_COMPILER_LAUNCHER is set) can share objects between checkouts.
#
#   tools/clang-check.sh [TARGET...]     # default: every target
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build-clang"
command -v clang++ >/dev/null || { echo "clang-check.sh: clang++ is needed (Debian: clang)"; exit 1; }

# Without debug information the working folder is no part of an object, so other checkouts'
# objects can be reused.
export CCACHE_NOHASHDIR=1
# An unknown build type adds no flags of its own. Tests are listed when CTest runs them, not
# after every link.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Check \
  -DCMAKE_CXX_FLAGS="-O0 -Werror" -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
targets=()
(($#)) && targets=(--target "$@")
cmake --build "$out" -j "${BUILD_JOBS:-6}" "${targets[@]}"
echo "clang-check: no warnings"
