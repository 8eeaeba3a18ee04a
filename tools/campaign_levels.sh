#!/usr/bin/env bash
# Prints the scene of every playable campaign level, in the order the chapters list them
# (story scenes without a level manager left out). Shared by levels.sh and pockets.sh.
set -euo pipefail
content="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/content}"
for chapter in "$content"/assets/chapters/chapter*.json "$content"/assets/chapters/bonus.json; do
  [[ -f $chapter ]] || continue
  grep -o '"assets/levels/[^"]*"' "$chapter" | tr -d '"' | while read -r record; do
    scene=$(grep -o '"currentSceneName": *"[^"]*"' "$content/$record" | sed 's/.*"\([^"]*\)"$/\1/')
    [[ -n $scene && -f $content/scenes/$scene.json ]] || continue
    grep -q '"GameManager"' "$content/scenes/$scene.json" && echo "$scene"
  done
done | awk '!seen[$0]++'
