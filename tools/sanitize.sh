#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers in build-sanitize/
# and runs every test there; any report fails the run.
#
#   tools/sanitize.sh [CTEST ARGS...]      # e.g. tools/sanitize.sh -R SaveFile
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$out" -j "${BUILD_JOBS:-6}"
# The slow unwinder sees through SDL's own libraries, so that tools/lsan.supp can name them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0:malloc_context_size=40"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
ctest --output-on-failure -j "${TEST_JOBS:-6}" "$@"
