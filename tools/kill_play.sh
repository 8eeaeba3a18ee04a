#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the autopilot plays and wins levels (so
# progress is being saved), many times over one data folder, and checks after every kill that
# the save file is whole JSON, that no won level or bone was lost, and that nothing was moved
# aside as damaged. A second copy of the game started on the same folder must save nothing.
#
#   tools/kill_play.sh [KILLS] [BINARY]     # default: 200 kills of build/flockwork
#
# Prints one line of figures at the end; exits 1 on the first lost or damaged save.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-200}"
bin="${2:-$here/build/flockwork}"
command -v python3 >/dev/null || { echo "kill_play.sh: python3 is needed to read the save file"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
config="$work/config"
levels=(Tutorial Level1 Level2 Barn Level3)

# "bones wins" of the save file, or "none" when there is none; exits 2 on a damaged file.
read_save() {
  python3 - "$data/gameProgress" <<'EOF'
import json, os, sys
path = sys.argv[1]
if not os.path.exists(path):
    print("none"); sys.exit(0)
try:
    with open(path, "rb") as f:
        record = json.loads(f.read().decode("utf-8"))
except Exception as e:
    print("damaged: %s" % e); sys.exit(2)
wins = sum(1 for level in record.get("AllLevels", []) if isinstance(level, dict) and level.get("result", -1) > 0)
print(record.get("BonesCollected", 0), wins)
EOF
}

best_bones=0 best_wins=0 saves_seen=0 start=$(date +%s)
for ((k = 1; k <= kills; k++)); do
  level="${levels[$((RANDOM % ${#levels[@]}))]}"
  "$bin" --headless --autopilot --scene "$level" --seed "$k" --seconds 120 \
    --data-dir "$data" --config-dir "$config" >/dev/null 2>&1 &
  pid=$!
  # Anywhere from the start to well past a typical autopilot win.
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", (r % 4000) / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! state="$(read_save)"; then echo "kill $k: the save file is damaged: $state"; exit 1; fi
  [[ "$state" == none ]] && continue
  read -r bones wins <<<"$state"
  if ((bones < best_bones || wins < best_wins)); then
    echo "kill $k: progress went back from $best_bones bones, $best_wins wins to $bones, $wins"; exit 1
  fi
  ((bones > best_bones || wins > best_wins)) && saves_seen=$((saves_seen + 1))
  best_bones=$bones best_wins=$wins
  if compgen -G "$data/gameProgress.damaged*" >/dev/null; then echo "kill $k: a save was moved aside as damaged"; exit 1; fi
done

# Two copies at once: the second says so and leaves the first one's file alone.
before="$(read_save)"
"$bin" --headless --seconds 100000 --data-dir "$data" --config-dir "$config" >/dev/null 2>&1 &
first=$!
sleep 1
second_log="$("$bin" --headless --autopilot --scene Level1 --seconds 60 --data-dir "$data" --config-dir "$config" 2>&1 || true)"
kill -KILL "$first" 2>/dev/null || true
wait "$first" 2>/dev/null || true
grep -q "another copy of the game is using" <<<"$second_log" || { echo "the second copy did not say it runs without saving"; exit 1; }
[[ "$(read_save)" == "$before" ]] || { echo "the second copy changed the first one's save"; exit 1; }

left="$(find "$data" "$config" -name '.*.flockwork-tmp-*' | wc -l)"
echo "kill_play: $kills kills in $(($(date +%s) - start)) s; $saves_seen kills came after new progress;" \
  "final $best_bones bones, $best_wins wins; no damaged or lost save; $left temporary files left (removed at the next start)"
