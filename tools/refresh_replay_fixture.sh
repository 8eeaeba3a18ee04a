#!/usr/bin/env bash
# Re-records the stored winning run of every level (tests/fixtures/replays/SCENE.json) and the
# state its replay must reach (SCENE.hash: the hash, then the seconds the replay runs). The
# levels are those of the records that pay a reward or are played story scenes (a level manager
# in the scene); each is played by the autopilot with seed 7 until its win and the farmer's
# bones are over. Run it after a change that is meant to change how the game plays.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$here/build/flockwork"
out="$here/tests/fixtures/replays"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
rm -f "$out"/*.json "$out"/*.hash
scenes=$(python3 - "$here/content" <<'PY'
import json, os, sys
content = sys.argv[1]
for rel in json.load(open(os.path.join(content, "assets/progress.json")))["AllLevels"]:
    level = json.load(open(os.path.join(content, rel)))
    scene = os.path.join(content, "scenes", level["currentSceneName"] + ".json")
    if os.path.exists(scene) and '"GameManager"' in open(scene).read():
        print(level["currentSceneName"])
PY
)
for scene in $scenes; do
  # First find when the level is over (won and the bones fetched), then record that long.
  ended=$("$bin" --headless --scene "$scene" --autopilot --seed 7 --seconds 400 --content "$here/content" \
    --data-dir "$tmp/$scene-probe/d" --config-dir "$tmp/$scene-probe/c" 2>&1 |
    sed -n "s/^Level '$scene' won in [^(]*(\([0-9.]*\) s.*/\1/p" | head -1)
  if [[ -z "$ended" ]]; then
    echo "$scene: not won by the autopilot with seed 7 in 400 s; no replay stored" >&2
    continue
  fi
  seconds=$(python3 -c "import math; print(math.ceil($ended) + 15)")
  hash=$("$bin" --headless --scene "$scene" --autopilot --seed 7 --seconds "$seconds" --content "$here/content" \
    --data-dir "$tmp/$scene/d" --config-dir "$tmp/$scene/c" --record "$out/$scene.json" --state-hash 2>/dev/null |
    sed -n 's/^state-hash: //p')
  echo "$hash $seconds" > "$out/$scene.hash"
  echo "$scene: won at $ended s, $seconds s recorded ($(wc -c < "$out/$scene.json") bytes), hash $hash"
done
