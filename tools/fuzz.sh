#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (address and undefined-behaviour checks on)
# in build-fuzz/ and runs each for a time, at most two at once, at low priority.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]     # default: 600 seconds each, every target
#
# Targets: progress_loader settings_store content_loader input_script. Each starts from its
# seed corpus in fuzz/corpus/<target>/ and grows its own in build-fuzz/corpus/<target>/;
# a crashing input is written to build-fuzz/crashes/<target>/ and the script exits 1.
# The log of each run is build-fuzz/logs/<target>.log; its last lines say how many inputs ran.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(progress_loader settings_store content_loader input_script)
jobs="${FUZZ_JOBS:-2}"
out="$here/build-fuzz"

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (Debian: clang, libclang-rt-14-dev)"; exit 1; }
# Without the "function" check: clang 14 cannot build coroutines with it and coverage together
# ("Cannot represent a difference across sections").
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DFLOCKWORK_LIBFUZZER=ON >/dev/null
cmake --build "$out" -j "${BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$out/logs"
# The loaders write and flush player files for every input: memory is far quicker than a disk.
# libFuzzer ends a timed run without the process's own clean-up, so the scratch folders go here.
scratch_root=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_root=/dev/shm
export TMPDIR="$(mktemp -d "$scratch_root/flockwork-fuzz-run-XXXXXX")"
trap 'rm -rf "$TMPDIR"' EXIT
run() {
  local t="$1"
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  cp -n "$here/fuzz/corpus/$t/"* "$out/corpus/$t/" 2>/dev/null || true
  if nice -n 10 "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" >"$out/logs/$t.log" 2>&1; then
    echo "$t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$out/logs/$t.log" | tail -1), no crash"
  else
    echo "$t: FAILED, see $out/logs/$t.log and $out/crashes/$t/"
  fi
}

summary="$out/logs/summary.txt"
: >"$summary"
for t in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  run "$t" | tee -a "$summary" &
done
wait
! grep -q FAILED "$summary"
