#!/usr/bin/env bash
# The pocket probe: for every campaign level, the longest time a sheep stood still within the
# dog's push outside every pen, over SEEDS seeds of the shepherd and the novice, and where.
# A level should ship with no hold over 8 s.
#   tools/pockets.sh [SEEDS=30] [LIMIT_SECONDS=600] [SCENE...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
STYLES="${STYLES:-shepherd novice}" "$here/tools/levels.sh" "$@" | awk '{ print $1, $2, $6, $7, $8 }' | column -t
