#!/usr/bin/env python3
"""Star targets from measured play.

Plays every level that earns its stars by time (or by wolves turned away) with two player
models over SEEDS seeds each: the autopilot's shepherd (the skilled player) and its arrow-key
style (the hurried player). Three stars sit near the shepherd's median; one star above the
hurried player's 90th percentile (for wolves: below its 10th); two stars half way. Prints the
table for content/notes/campaign.md and, with --write, stores the targets in the level records.

  tools/star_targets.py [--seeds 30] [--jobs 6] [--write] [--levels Level1,Barn] [--binary PATH]
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(HERE, "build", "flockwork")
CONTENT = os.path.join(HERE, "content")
WON = re.compile(r"Level '(\w+)' won in \S+ \(([\d.]+) s, (\d+) wolves turned away\)")


def measured_levels(only):
    out = []
    for name in sorted(os.listdir(os.path.join(CONTENT, "assets", "levels"))):
        path = os.path.join(CONTENT, "assets", "levels", name)
        record = json.load(open(path))
        by = record.get("starsBy", "Time")
        if record.get("IsCutScene") or by == "Seen" or record.get("rewardAmount", 0) <= 0:
            continue
        if only and record["currentSceneName"] not in only:
            continue
        out.append((path, record))
    return out


def play(binary, scene, seed, keys, limit):
    with tempfile.TemporaryDirectory() as tmp:
        cmd = [binary, "--headless", "--scene", scene, "--autopilot", "--seed", str(seed), "--seconds", str(limit),
               "--content", CONTENT, "--data-dir", tmp + "/d", "--config-dir", tmp + "/c"]
        if keys:
            cmd.insert(cmd.index("--autopilot") + 1, "keys")
        done = subprocess.run(cmd, capture_output=True, text=True)
        text = done.stdout + done.stderr
    for m in WON.finditer(text):
        if m.group(1) == scene:
            return float(m.group(2)), int(m.group(3))
    return None


def percentile(values, p):
    values = sorted(values)
    k = (len(values) - 1) * p
    lo, hi = math.floor(k), math.ceil(k)
    return values[lo] + (values[hi] - values[lo]) * (k - lo)


def targets(by, skilled, hurried):
    if by == "WolvesTurned":
        three = max(1, round(statistics.median(w for _, w in skilled)))
        one = max(0, math.floor(percentile([w for _, w in hurried], 0.1)))
        # Far enough apart that each star is a step a player feels.
        one = min(one, math.floor(three * 0.6))
        return [one, round((one + three) / 2), three]
    three = math.ceil(statistics.median(t for t, _ in skilled))
    one = math.ceil(percentile([t for t, _ in hurried], 0.9) * 1.05)
    one = max(one, math.ceil(three * 1.4))
    return [one, round((one + three) / 2), three]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seeds", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--limit", type=float, default=400)
    ap.add_argument("--write", action="store_true")
    ap.add_argument("--levels", default="")
    ap.add_argument("--binary", default=BINARY)
    a = ap.parse_args()
    only = set(filter(None, a.levels.split(",")))
    levels = measured_levels(only)
    runs = {}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for path, record in levels:
            scene = record["currentSceneName"]
            for keys in (False, True):
                for seed in range(1, a.seeds + 1):
                    runs[(scene, keys, seed)] = pool.submit(play, a.binary, scene, seed, keys, a.limit)
    print("| level | measured by | shepherd median | shepherd wins | arrow keys p90 | arrow-key wins | 1 star | 2 stars | 3 stars |")
    print("|---|---|---|---|---|---|---|---|---|")
    for path, record in levels:
        scene = record["currentSceneName"]
        by = record.get("starsBy", "Time")
        skilled = [r for s in range(1, a.seeds + 1) if (r := runs[(scene, False, s)].result())]
        hurried = [r for s in range(1, a.seeds + 1) if (r := runs[(scene, True, s)].result())]
        if not skilled or not hurried:
            print(f"| {scene} | {by} | no wins: {len(skilled)} and {len(hurried)} of {a.seeds} | | | | | | |")
            continue
        t = targets(by, skilled, hurried)
        if by == "WolvesTurned":
            med = statistics.median(w for _, w in skilled)
            p = percentile([w for _, w in hurried], 0.1)
            cells = [f"{med:.0f} wolves", f"{p:.0f} wolves (p10)"] + [f"{x} wolves" for x in t]
        else:
            med = statistics.median(x for x, _ in skilled)
            p = percentile([x for x, _ in hurried], 0.9)
            cells = [f"{med:.1f} s", f"{p:.1f} s"] + [f"{x} s" for x in t]
        print(f"| {scene} | {by} | {cells[0]} | {len(skilled)}/{a.seeds} | {cells[1]} | {len(hurried)}/{a.seeds} | "
              f"{cells[2]} | {cells[3]} | {cells[4]} |")
        if a.write:
            raw = open(path).read()
            record["starTargets"] = t
            with open(path, "w") as f:
                f.write(json.dumps(record, indent=2, ensure_ascii=False) + ("\n" if raw.endswith("\n") else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
