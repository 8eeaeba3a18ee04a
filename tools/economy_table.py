#!/usr/bin/env python3
"""The economy table of content/notes/economy.md, from the records: what each level of the
story pays for one, two and three stars (a first win with no star pays its reward), the totals
of one pass, and the shop's prices. The story is the chain of NextLevel from the level whose
scene starts a new game (build index 1 of project.json).

  tools/economy_table.py
"""
import json
import os

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(HERE, "content")
# Kept equal to kRewardsForStars in src/game/progress/stars.cpp.
REWARDS_FOR_STARS = [1, 2, 3, 5]


def load(rel):
    return json.load(open(os.path.join(CONTENT, rel)))


def main():
    project = load("project.json")
    progress = load("assets/progress.json")
    levels = {rel: load(rel) for rel in progress["AllLevels"]}
    first_scene = os.path.splitext(os.path.basename(project["scenes"][1]))[0]
    at = next(rel for rel, l in levels.items() if l["currentSceneName"] == first_scene)
    chain, seen = [], set()
    while at and at not in seen:
        seen.add(at)
        chain.append(levels[at])
        at = levels[at].get("NextLevel")
    print("| level | reward | 0 stars | 1 star | 2 stars | 3 stars |")
    print("|---|---|---|---|---|---|")
    totals = [0, 0, 0, 0]
    for l in chain:
        r = l.get("rewardAmount", 0)
        pays = [r * m for m in REWARDS_FOR_STARS]
        totals = [a + b for a, b in zip(totals, pays)]
        if r:
            print(f"| {l['currentSceneName']} | {r} | " + " | ".join(map(str, pays)) + " |")
    print("| **one pass** | | " + " | ".join(f"**{t}**" for t in totals) + " |")
    print()
    print("| in the shop | price |")
    print("|---|---|")
    shop = 0
    for l in levels.values():
        if l.get("IsSpecial"):
            print(f"| bonus level {l['currentSceneName']} | {l.get('price', 0)} |")
            shop += l.get("price", 0)
    cheapest = None
    for rel in progress["DogSkins"]:
        s = load(rel)
        if not s.get("available"):
            print(f"| skin {s['SkinName']} | {s['price']} |")
            shop += s["price"]
            cheapest = s["price"] if cheapest is None else min(cheapest, s["price"])
    print(f"| **the whole shop** | **{shop}** |")
    first_bonus = next(l.get("price", 0) for l in levels.values() if l.get("IsSpecial"))
    print()
    print(f"Two stars everywhere pay {totals[2]} against {first_bonus + cheapest} for the first bonus level and the "
          f"cheapest skin; three stars everywhere pay {totals[3]} against {shop} for the whole shop.")


if __name__ == "__main__":
    main()
