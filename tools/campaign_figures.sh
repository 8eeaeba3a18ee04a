#!/usr/bin/env bash
# Measures every herding level of the campaign over 30 seeds, with the finger and with the
# arrow keys, and prints one summary line per level and style (see content/notes/campaign.md).
#   tools/campaign_figures.sh [SCENE ...]    (no scenes: every level the chapters list)
# JOBS (default 6) levels are played side by side.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$here/build/level_figures"
scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
  mapfile -t scenes < <(python3 - "$here/content" <<'PY'
import json, os, sys
content = sys.argv[1]
seen = []
for ch in ("chapter1", "chapter2", "chapter3", "bonus"):
    path = os.path.join(content, "assets", "chapters", ch + ".json")
    if not os.path.exists(path):
        continue
    for ref in json.load(open(path))["ChapterLevels"]:
        rec = json.load(open(os.path.join(content, ref)))
        if not rec.get("IsCutScene") and rec["currentSceneName"] not in seen:
            seen.append(rec["currentSceneName"])
print("\n".join(seen))
PY
)
fi
for s in "${scenes[@]}"; do echo "$s"; echo "$s --keys"; done |
  xargs -P "${JOBS:-6}" -I{} sh -c "'$bin' {} | tail -1"
