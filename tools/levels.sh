#!/usr/bin/env bash
# The level figures: for every campaign level and each player model (the shepherd, the arrow
# keys, the novice), the win rate, the median and the 90th percentile of the time to win over
# SEEDS seeds (a run not won counts as slower than any win). Runs in parallel.
#   tools/levels.sh [SEEDS=30] [LIMIT_SECONDS=600] [SCENE...]
# Env: JOBS (default: the cores less one), STYLES (default "shepherd keys novice"),
#      RAW=FILE keeps every run's line (see tools/level_run.cpp),
#      CONTENT=DIR plays another content folder (another checkout's, to compare).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seeds="${1:-30}"
limit="${2:-600}"
shift $(($# > 2 ? 2 : $#))
runner="$here/build/level_run"
[[ -x $runner ]] || cmake --build "$here/build" --target level_run >/dev/null
if (($#)); then scenes=("$@"); else mapfile -t scenes < <("$here/tools/campaign_levels.sh"); fi
styles="${STYLES:-shepherd keys novice}"
jobs="${JOBS:-$(($(nproc) > 1 ? $(nproc) - 1 : 1))}"
raw="${RAW:-$(mktemp)}"
for scene in "${scenes[@]}"; do
  for style in $styles; do
    for ((s = 1; s <= seeds; ++s)); do echo "$scene $style $s $limit ${CONTENT:-$here/content}"; done
  done
done | xargs -P "$jobs" -L 1 "$runner" >"$raw"
"$here/tools/level_table.sh" "$raw" "${scenes[@]}"
[[ -n ${RAW:-} ]] || rm -f "$raw"
