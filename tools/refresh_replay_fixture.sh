#!/usr/bin/env bash
# Re-records the Level1 session the replay test plays, and the state hash it must reach: the
# autopilot wins and fetches the farmer's bones (with seed 7 the level ends at about 28 s).
# Run it after a change to Level1, the sheep or the physics that is meant to change the game.
# The length must match the replay test's (tests/scenario/replay_test.cpp).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/tests/fixtures/replays"
tmp="$(mktemp -d)"
mkdir -p "$out"
"$here/build/flockwork" --headless --scene Level1 --autopilot --seed 7 --seconds 32 \
  --content "$here/content" --data-dir "$tmp/d" --config-dir "$tmp/c" \
  --record "$out/level1_autopilot.json" --state-hash | sed -n 's/^state-hash: //p' > "$out/level1_autopilot.hash"
rm -rf "$tmp"
echo "recorded $(wc -c < "$out/level1_autopilot.json") bytes, hash $(cat "$out/level1_autopilot.hash")"
