#!/usr/bin/env python3
"""Writes the campaign's generated herding fields: one scene file in content/scenes/ and one
level record in content/assets/levels/ for each field described at the end of this file.

  python3 tools/make_fields.py [NAME ...]     (no names: every field)

The output is plain content in the usual format; check it with `build/flockwork check content`
and draw the panel's pictures with `build/make_previews`. A record's run-time fields that the
campaign's chain sets (NextLevel, Available) are kept from the record already on disk, so that
re-running the script never reorders the chain.

The dog, the camera with the level manager, the steering aids, the farmer and the level's UI
come from tools/field_kit.json, the shared kit every field is built around.
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(os.path.dirname(HERE), "content")

# Each world's ground, rails and props.
WORLDS = {
    "valley": {"ground": "art/grass.json", "rail": "art/fence.json", "tuft": "art/grass_tuft.json",
               "rock": "art/bush.json", "rockRadius": 0.7, "pond": "art/pond.json", "floor": "art/corral_floor.json",
               "tree": "art/tree.json", "hedge": "art/hedge.json", "background": "#4E8A3A"},
    "hills": {"ground": "art/meadow.json", "rail": "art/fence.json", "tuft": "art/grass_tuft.json",
              "rock": "art/hill_rock.json", "rockRadius": 0.5, "pond": "art/pond.json", "floor": "art/corral_floor.json",
              "tree": "art/tree.json", "hedge": "art/hedge.json", "background": "#4A7F38"},
    "moor": {"ground": "art/snow.json", "rail": "art/stone_wall.json", "tuft": "art/heather.json",
             "rock": "art/boulder.json", "rockRadius": 0.5, "pond": "art/ice_pond.json", "floor": "art/fold_floor.json",
             "tree": "art/pine.json", "hedge": "art/stone_wall.json", "drift": "art/snow_drift.json",
             "background": "#AEB9C2"},
}

R = lambda v: round(v, 3)


def sprite(art, order):
    return {"type": "SpriteRenderer", "sprite": art, "order": order}


class Field:
    def __init__(self, name, world, comment):
        self.name = name
        self.w = WORLDS[world]
        self.comment = comment
        self.groups = {}  # group name -> list of objects
        self.order = []
        self.sheep = 0
        self.extra = []   # objects placed as they are
        self.dog = (0, 0)
        self.dogAngle = 0
        self.farmer = (0, 0)
        self.camera = {"at": (0, 0), "min": (0, 0), "max": (0, 0), "focal": 20}
        self.size = (28, 17)
        self.center = (0, 0)
        self.goal = 0
        self.tufts = 0
        self.dogChildren = []  # objects carried along with the dog
        self.barns = 0

    def group(self, name):
        if name not in self.groups:
            self.groups[name] = []
            self.order.append(name)
        return self.groups[name]

    # A straight rail from one point to another, on the fence layer.
    def rail(self, group, name, a, b, thick=0.4, art=None):
        (x1, y1), (x2, y2) = a, b
        length = math.hypot(x2 - x1, y2 - y1)
        angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
        self.group(group).append({
            "name": name, "layer": "Fences", "position": [R((x1 + x2) / 2), R((y1 + y2) / 2), 0],
            "rotation": R(angle), "scale": [R(length + thick), thick],
            "components": [{"type": "BoxCollider2D", "size": [1, 1]}, sprite(art or self.w["rail"], 25)]})

    # A closed run of rails through the points, corner to corner; with `cut`, every corner, in or
    # out, is cut off by a short rail across it, so that no sheep can hide where the dog cannot get behind it.
    def outline(self, points, group="Pasture fence", cut=0.0):
        if cut > 0:
            cutpts = []
            for i, p in enumerate(points):
                prev, nxt = points[i - 1], points[(i + 1) % len(points)]
                for q in (prev, nxt):
                    d = math.hypot(q[0] - p[0], q[1] - p[1])
                    cutpts.append((R(p[0] + (q[0] - p[0]) * cut / d), R(p[1] + (q[1] - p[1]) * cut / d)))
            points = cutpts
        for i, a in enumerate(points):
            b = points[(i + 1) % len(points)]
            self.rail(group, f"Rail {i + 1}", a, b)

    # A rectangle with its corners cut, so that no sheep can hide where the dog cannot get behind it.
    def pasture(self, x0, y0, x1, y1, cut=1.9, keep=()):
        corners = {"SW": (x0, y0), "SE": (x1, y0), "NE": (x1, y1), "NW": (x0, y1)}
        pts = []
        for key, (x, y) in corners.items():
            if key in keep:
                pts.append((x, y))
                continue
            dx = cut if x == x0 else -cut
            dy = cut if y == y0 else -cut
            # Walk round anticlockwise: SW, SE, NE, NW.
            if key in ("SW", "NE"):
                pts += [(x, y + dy), (x + dx, y)]
            else:
                pts += [(x + dx, y), (x, y + dy)]
        self.outline(pts)
        self.ground(x0, y0, x1, y1)

    def ground(self, x0, y0, x1, y1):
        self.size = (x1 - x0, y1 - y0)
        self.center = ((x0 + x1) / 2, (y0 + y1) / 2)

    def rock(self, x, y, scale=1.2):
        self.group("Obstacles").append({
            "name": "Rock", "layer": "Fences", "position": [x, y, 0], "scale": scale,
            "components": [{"type": "CircleCollider2D", "radius": self.w["rockRadius"]}, sprite(self.w["rock"], 6)]})

    def tree(self, x, y, scale=1.0):
        self.group("Obstacles").append({
            "name": "Tree", "layer": "Fences", "position": [x, y, 0], "scale": scale,
            "components": [{"type": "CircleCollider2D", "radius": 0.55}, sprite(self.w["tree"], 32)]})

    def pond(self, x, y, radius):
        self.group("Obstacles").append({
            "name": "Pond", "layer": "Fences", "position": [x, y, 0.2], "scale": R(radius * 2),
            "components": [{"type": "CircleCollider2D", "radius": 0.5}, sprite(self.w["pond"], -40)]})

    def hedge(self, a, b, thick=0.8):
        self.rail("Obstacles", "Hedge", a, b, thick, self.w["hedge"])

    # Water the sheep will not cross, from one point to another, drawn as river.
    def stream(self, a, b, width=1.6):
        (x1, y1), (x2, y2) = a, b
        length = math.hypot(x2 - x1, y2 - y1)
        angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
        self.group("Stream").append({
            "name": "Water", "layer": "Fences", "position": [R((x1 + x2) / 2), R((y1 + y2) / 2), 0.2],
            "rotation": R(angle + 90), "scale": [width, R(length)],
            "components": [{"type": "BoxCollider2D", "size": [1, 1]}, sprite("art/river.json", -45)]})

    # The pen: `facing` is the side its mouth opens to (W, S, E or N), (x, y) its middle.
    def corral(self, x, y, facing, depth=5.5, width=6, gap=2.5, wings=0.0, gate=False):
        angle = {"W": 0, "S": 90, "E": 180, "N": -90}[facing]
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        put = lambda lx, ly: [R(x + lx * c - ly * s), R(y + lx * s + ly * c)]
        g = self.group("Corral")
        t = 0.3
        hd, hw = depth / 2, width / 2
        if gate:
            gap = 2.95
        half = gap / 2

        def wall(name, lx, ly, sx, sy, rot=0):
            g.append({"name": name, "layer": "Fences", "position": put(lx, ly) + [0], "rotation": R(angle + rot),
                      "scale": [R(sx), R(sy)], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                             sprite(self.w["rail"], 25)]})

        g.append({"name": "Floor", "position": put(0, 0) + [0.3], "rotation": angle, "scale": [depth, width],
                  "components": [sprite(self.w["floor"], -50)]})
        wall("Back wall", hd, 0, t, width + t)
        wall("Side wall 1", 0, hw, depth + t, t)
        wall("Side wall 2", 0, -hw, depth + t, t)
        side = hw - half
        wall("Mouth wall 1", -hd, half + side / 2, t, side)
        wall("Mouth wall 2", -hd, -half - side / 2, t, side)
        wall("Lip 1", -hd + 0.7, half + 0.15, 1.1, t)
        wall("Lip 2", -hd + 0.7, -half - 0.15, 1.1, t)
        if wings > 0:
            for k, sign in ((1, 1), (2, -1)):
                ax, ay = -hd, sign * hw
                bx, by = ax - wings / math.sqrt(2), ay + sign * wings / math.sqrt(2)
                wall(f"Wing {k}", (ax + bx) / 2, (ay + by) / 2, wings, t, 135 * sign)
        g.append({"id": "pen", "name": "Pen", "layer": "Zones", "position": put(0.05, 0) + [0], "rotation": angle,
                  "components": [{"type": "BoxCollider2D", "size": [R(depth - 0.55), R(width - 0.6)], "isTrigger": True},
                                 {"type": "SheepsInsideCorral", "goalCount": 0,
                                  "corralText": "#ui/MainCanvas/Corral progress/Count",
                                  "corralImage": "#ui/MainCanvas/Corral progress/Circle"}]})
        if gate:
            self.extra.append({"template": "templates/gate.json", "id": "gate", "name": "Gate",
                               "position": put(-hd, half) + [0], "rotation": angle - 90})

    def flock(self, points):
        g = self.group("Flock")
        for (x, y) in points:
            self.sheep += 1
            g.append({"template": "templates/sheep.json", "name": f"Sheep {self.sheep}", "position": [R(x), R(y), 0]})

    # Sheep that come out of a barn's door one by one; `facing` is where the door looks.
    def barn(self, x, y, facing, count, step=1.6, delay=2.0):
        angle = {"E": 0, "N": 90, "W": 180, "S": -90}[facing]
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        put = lambda lx, ly: [R(x + lx * c - ly * s), R(y + lx * s + ly * c)]
        self.sheep += count
        self.barns += 1
        door = "door" if self.barns == 1 else f"door{self.barns}"
        self.extra.append({"name": "Barn" if self.barns == 1 else f"Barn {self.barns}",
                           "comment": "The sheep come out of the barn's door one by one.", "children": [
            {"name": "Back and sides", "layer": "Fences", "position": put(-1.5, 0) + [0], "rotation": angle,
             "scale": [3.0, 5.0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
            {"name": "Doorway", "position": put(0, 0) + [0.2], "rotation": angle, "components": [sprite("art/barn_door.json", -40)]},
            {"name": "Roof", "position": put(-1.0, 0) + [0], "rotation": angle, "components": [sprite("art/barn.json", 30)]},
            {"id": door, "name": "Door", "position": put(0.6, -0.1) + [0], "rotation": angle},
            {"name": "Yard", "layer": "Zones", "position": put(1.5, 0) + [0], "rotation": angle,
             "comment": "The trodden straw before the door eases each new sheep out, so the next finds the doorway free.",
             "components": [{"type": "BoxCollider2D", "size": [2.2, 2.0], "isTrigger": True, "usedByEffector": True},
                            {"type": "AreaEffector2D", "forceAngle": angle, "forceMagnitude": 2.0}]},
            {"name": "Release", "components": [{"type": "Sheeping", "SpawnPoint": "#" + door, "Sheep": "templates/sheep.json",
                                                 "count": count, "TimeStep": step, "InitDelay": delay}]}]})

    # One sheep hides in one of these bushes, picked when the level starts.
    def hiding(self, spots, suffix=""):
        children = []
        ids = [f"hideout{suffix}{'_' if suffix else ''}{i + 1}" for i in range(len(spots))]
        for i, (x, y) in enumerate(spots):
            children.append({"id": ids[i], "name": f"Hideout {i + 1}", "position": [x, y, 0], "scale": 1.3,
                             "components": [sprite("art/hiding_bush.json", 20)]})
        x, y = spots[0]
        children.append({"template": "templates/sheep.json", "id": "hidden" + suffix, "name": "Hidden sheep", "position": [x, y, 0],
                         "override": {"SheepMovement": {"rand_weight": 0}}})
        children.append({"name": "Hider", "components": [{"type": "SpawnSheepInTheBush", "Sheep": "#hidden" + suffix,
                                                          "PossibleSpawnPoints": ["#" + i for i in ids]}]})
        self.sheep += 1
        self.extra.append({"name": "Hiding bushes" + (f" {suffix}" if suffix else ""),
                           "comment": "One sheep hides in one of these, picked when the level starts; it stays put until the dog drives it out.",
                           "children": children})

    def fixed_camera(self, x, y):
        self.camera = {"at": (x, y), "min": (x, y), "max": (x, y), "focal": 20}

    def follow_camera(self, lo, hi, at=None):
        at = at or self.dog
        self.camera = {"at": (min(max(at[0], lo[0]), hi[0]), min(max(at[1], lo[1]), hi[1])), "min": lo, "max": hi,
                       "focal": 20}

    def scene(self, record):
        kit = json.load(open(os.path.join(HERE, "field_kit.json")))
        rnd = random.Random(self.name)
        objs = [{"name": "Ground cover", "position": [R(self.center[0]), R(self.center[1]), 1],
                 "scale": [R(self.size[0] + 16), R(self.size[1] + 12)], "components": [sprite(self.w["ground"], -100)]}]
        deco = []
        for _ in range(self.tufts):
            x = self.center[0] + rnd.uniform(-0.5, 0.5) * (self.size[0] - 2)
            y = self.center[1] + rnd.uniform(-0.5, 0.5) * (self.size[1] - 2)
            art = self.w["tuft"]
            if "drift" in self.w and rnd.random() < 0.4:
                art = self.w["drift"]
            deco.append({"name": "Tuft", "position": [R(x), R(y), 0.5], "scale": 1.4, "components": [sprite(art, -90)]})
        objs.append({"name": "Decoration", "children": deco})
        for name in self.order:
            objs.append({"name": name, "children": self.groups[name]})
        objs += self.extra
        # The goal is every sheep on the field, from the flock, the barns and the bushes.
        for o in self.groups.get("Corral", []):
            for comp in o.get("components", []):
                if comp["type"] == "SheepsInsideCorral":
                    comp["goalCount"] = self.goal or self.sheep
        dog = kit["dog"]
        dog["position"] = [self.dog[0], self.dog[1], 0]
        if self.dogAngle:
            dog["rotation"] = self.dogAngle
        dog["children"] = dog.get("children", []) + self.dogChildren
        objs.append(dog)
        objs.append(kit["Steering aids"])
        objs.append(kit["selector"])
        cam = kit["camera"]
        cx, cy = self.camera["at"]
        cam["position"] = [R(cx), R(cy + 1.1), -20]
        for comp in cam["components"]:
            if comp["type"] == "Camera":
                comp["backgroundColor"] = self.w["background"]
                comp["focalLength"] = self.camera["focal"]
            if comp["type"] == "GameManager":
                comp["LevelData"] = f"assets/levels/{record}.json"
            if comp["type"] == "CameraFollowTarget":
                comp["minXAndY"] = [R(self.camera["min"][0]), R(self.camera["min"][1] + 1.1)]
                comp["maxXAndY"] = [R(self.camera["max"][0]), R(self.camera["max"][1] + 1.1)]
        fixed = self.camera["min"] == self.camera["max"]
        cam["comment"] = ("The whole field in view below the HUD bar." if fixed else
                          "The field is larger than the screen: the camera follows the dog inside these bounds.")
        objs.append(cam)
        farmer = kit["farmer"]
        fx, fy = self.farmer
        farmer["position"] = [fx, fy, 0]
        # He throws the bones ahead of him (his +x): he faces into the field from the edge he stands at.
        dx = (fx - self.center[0]) / self.size[0]
        dy = (fy - self.center[1]) / self.size[1]
        if abs(dy) >= abs(dx):
            farmer["rotation"] = -90 if dy > 0 else 90
        else:
            farmer["rotation"] = 180 if dx > 0 else 0
        objs.append(farmer)
        objs.append(kit["Ground"])
        objs.append(kit["ui"])
        return {"comment": self.comment, "objects": objs}


def cluster(x, y, n, spread, seed):
    rnd = random.Random(seed)
    pts = []
    while len(pts) < n:
        px, py = x + rnd.uniform(-spread, spread), y + rnd.uniform(-spread, spread)
        if all(math.hypot(px - qx, py - qy) > 0.95 for qx, qy in pts):
            pts.append((px, py))
    return pts


def write(field, record, scene_name, level_name, title, reward, extra_record=None):
    scene = field.scene(record)
    with open(os.path.join(CONTENT, "scenes", scene_name + ".json"), "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")
    path = os.path.join(CONTENT, "assets", "levels", record + ".json")
    old = json.load(open(path)) if os.path.exists(path) else {}
    rec = {"type": "Level", "currentSceneName": scene_name, "NextLevel": old.get("NextLevel"),
           "rewardAmount": reward, "LevelName": level_name, "Title": title,
           "img_texture_preview": f"art/previews/{record}.png", "result": -1, "Available": old.get("Available", False)}
    for key in ("IsSpecial", "price", "starsBy", "starTargets", "comment"):
        if key in old:
            rec[key] = old[key]
    rec.update(extra_record or {})
    with open(path, "w") as f:
        json.dump(rec, f, indent=2, ensure_ascii=False)
        f.write("\n")


FIELDS = {}


def field(fn):
    FIELDS[fn.__name__] = fn
    return fn


# ---------------------------------------------------------------- chapter 1, the valley

@field
def bonus1():
    f = Field("Bonus1", "valley", "The Orchard: a bonus round-up among rows of apple trees; six sheep, one pen, no clock kept.")
    f.pasture(-13, -8, 13, 8)
    for x in (-6, -2, 2):
        for y in (-4.5, 0, 4.5):
            f.tree(x + (1 if y == 0 else 0), y, 0.8)
    f.corral(9.8, 0, "W", depth=5, width=5.6, gap=2.6, wings=2)
    f.flock(cluster(-9.5, -1, 6, 1.4, "orchard"))
    f.dog = (-11, 6)
    f.farmer = (-4, -7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    f.extra.append({"name": "Special level", "components": [{"type": "UnlockSpecialLevel"}]})
    write(f, "bonus1", "Bonus1", "Orchard", "The Orchard", 15)

@field
def gates():
    f = Field("Gates", "valley", "Gates: a pen in the north-east corner behind a gate; a row of bushes splits the meadow, and the flock grazes south of it. Drive them round, in, and swing the gate shut behind them.")
    f.pasture(-13, -8, 13, 8, cut=2.6)
    f.corral(9.7, 2, "W", depth=5.6, width=6, gate=True, wings=2.5)
    f.rock(-6, 4.5, 1.3)
    f.rock(-1, -5, 1.2)
    f.rock(3, 5.5, 1.1)
    f.flock(cluster(-5, 0.5, 8, 1.8, "gates"))
    f.dog = (-10, -5)
    f.farmer = (-9, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    write(f, "gates", "Gates", "Gates", "Shut the Gate", 8)


@field
def millpond():
    f = Field("Millpond", "valley", "Millpond: a round pond fills the middle of the field; the flock grazes on its far side and the pen waits to the north.")
    f.pasture(-13, -8, 13, 8)
    f.pond(-1.5, 3.2, 2.8)
    f.corral(-9.7, -1.5, "E", depth=5.2, width=6, gap=2.6, wings=2.5)
    f.flock(cluster(4, -2, 7, 1.6, "mill"))
    f.dog = (10, 5)
    f.farmer = (10, -6.5)
    f.tufts = 32
    f.fixed_camera(0, 0)
    write(f, "millpond", "Millpond", "Millpond", "The Mill Pond", 6)


@field
def longmeadow():
    f = Field("LongMeadow", "valley", "Long Meadow: a lane twice as long as the screen, the flock at its west end and the pen at the east; the camera follows the dog.")
    f.pasture(-30, -6, 30, 6, cut=1.5)
    f.corral(26, 0, "W", depth=6, width=6, gap=2.6, wings=2.5)
    f.rock(-8, 3, 1.2)
    f.rock(4, -3, 1.3)
    f.rock(14, 2.5, 1.1)
    f.flock(cluster(-20, 0, 8, 2.2, "long"))
    f.dog = (-27, 0)
    f.farmer = (-24, -5)
    f.tufts = 60
    f.follow_camera((-12, 0), (12, 0))
    write(f, "longmeadow", "LongMeadow", "Long Meadow", "The Long Meadow", 7)


@field
def hedgerows():
    f = Field("Hedgerows", "valley", "Hedgerows: two hedges run in from either side, so the flock must be walked round them in an S to the pen in the south-east.")
    f.pasture(-13, -8, 13, 8)
    f.hedge((-9, 2.5), (2, 2.5))
    f.hedge((-3, -2.5), (8, -2.5))
    f.corral(9.8, -4.5, "W", depth=5, width=5.6, gap=2.6, wings=1.5)
    f.flock(cluster(-6, 5.2, 8, 1.4, "hedge"))
    f.dog = (-11, 6)
    f.farmer = (-12, -6)
    f.tufts = 30
    f.fixed_camera(0, 0)
    write(f, "hedgerows", "Hedgerows", "Hedgerows", "Between the Hedges", 7)


@field
def twoflocks():
    f = Field("TwoFlocks", "valley", "Two Flocks: the pen stands in the middle of the field with its mouth to the south; one group grazes in the west, the other in the east.")
    f.pasture(-13, -8, 13, 8)
    f.corral(0, 3.2, "S", depth=5, width=6, gap=2.6)
    f.flock(cluster(-8.5, -3, 5, 1.5, "west") + cluster(8.5, -3, 5, 1.5, "east"))
    f.dog = (0, -6.5)
    f.farmer = (-10, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    write(f, "twoflocks", "TwoFlocks", "Two Flocks", "Two Flocks", 8)


@field
def brookside():
    f = Field("Brookside", "valley", "Brookside: a brook cuts the field from north to south with one ford in the middle; the flock is on the west bank and the pen on the east.")
    f.pasture(-13, -8, 13, 8)
    f.stream((0, 8), (0, 1.6))
    f.stream((0, -1.6), (0, -8))
    f.corral(9.5, 0, "W", depth=5.5, width=6, gap=2.6, wings=2.5)
    f.tree(-7, 5, 1.0)
    f.tree(4.5, -5.5, 1.0)
    f.flock(cluster(-6, -3, 8, 2, "brook"))
    f.dog = (-11, 5)
    f.farmer = (5, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    write(f, "brookside", "Brookside", "Brookside", "The Ford", 8)


# ---------------------------------------------------------------- chapter 2, the hills

@field
def hillgate():
    f = Field("HillGate", "hills", "Hill Gate: an L-shaped pasture round a rocky knoll; one sheep hides in a bush, and the pen at the top of the L has a gate to shut.")
    f.pasture(-13, -8, 13, 8, cut=2.4)
    f.corral(9.7, -2, "W", depth=5.6, width=6, gate=True, wings=2)
    for x, y, k in ((-2, 1.5, 1.5), (-0.5, -1.2, 1.2), (1.2, 2.8, 1.1)):
        f.rock(x, y, k)
    f.hiding([(-6, -5), (3, 5.5), (-9, 4)])
    f.flock(cluster(-7, 0, 8, 1.6, "hillgate"))
    f.dog = (-11, -6)
    f.farmer = (-11, 7)
    write(f, "hillgate", "HillGate", "Hill Gate", "The Knoll", 9)


@field
def highbarn():
    f = Field("HighBarn", "hills", "High Barn: sheep come out of a barn in the north-west in turn while the rest graze below; the pen in the south-east has a gate to latch behind them all.")
    f.pasture(-14, -8.5, 14, 8.5)
    f.barn(-11.5, 0, "E", 5)
    f.corral(10, 0.5, "W", depth=5.5, width=6, gate=True, wings=2.5)
    f.rock(-3, 4.5, 1.5)
    f.rock(2, -5, 1.2)
    f.pond(-4, -5, 1.5)
    f.flock(cluster(-6, 4, 5, 1.4, "highbarn"))
    f.dog = (-4, -2)
    f.farmer = (0, 7.5)
    write(f, "highbarn", "HighBarn", "High Barn", "The High Barn", 10)


# ---------------------------------------------------------------- chapter 3, the moor in winter

@field
def firstsnow():
    f = Field("FirstSnow", "moor", "First Snow: the moor's first field, walled with stone, with boulders to steer round and a fold to the west.")
    f.pasture(-13, -8, 13, 8)
    f.corral(-9.5, 0, "E", depth=5.5, width=6, gap=2.5, wings=2.5)
    f.rock(-2, 3.5, 1.4)
    f.rock(1, -3, 1.6)
    f.rock(6, 1.5, 1.2)
    f.tree(9, 6, 1.0)
    f.tree(-5, -6.5, 0.9)
    f.flock(cluster(5.5, -3.5, 9, 2.0, "snow"))
    f.dog = (11, -6)
    f.farmer = (11, 7)
    f.tufts = 36
    f.fixed_camera(0, 0)
    write(f, "firstsnow", "FirstSnow", "First Snow", "First Snow", 10)


@field
def tarns():
    f = Field("Tarns", "moor", "Tarns: frozen pools dot the moor and the sheep will not step on the ice; the fold waits in the east.")
    f.pasture(-14, -8.5, 14, 8.5)
    f.pond(-3, 5.5, 1.8)
    f.pond(1, -5.6, 1.9)
    f.pond(-8, -4, 1.4)
    f.corral(10.2, 0.5, "W", depth=5.5, width=6.2, gap=2.6, wings=2.5)
    f.flock(cluster(-7, 1, 9, 1.6, "tarns"))
    f.dog = (-11, -7)
    f.farmer = (-11, 7)
    write(f, "tarns", "Tarns", "Tarns", "The Frozen Tarns", 11)


@field
def shieling():
    f = Field("Shieling", "moor", "Shieling: a stone shelter lets out its sheep one by one while one more hides among the pines; a wall splits the field, and the fold lies beyond it.")
    f.pasture(-14, -8.5, 14, 8.5)
    f.barn(-11.5, -3, "E", 5)
    f.corral(10, 0, "W", depth=5.5, width=6, gap=2.6, wings=2.5)
    f.hiding([(-6, 5), (3, -5.5), (0, 4)])
    f.flock(cluster(-7, 3.5, 4, 1.4, "shieling"))
    f.tree(-2, -5, 1.0)
    f.tree(4, 5.5, 1.0)
    f.dog = (-4, -2)
    f.farmer = (2, -7.5)
    write(f, "shieling", "Shieling", "Shieling", "The Shieling", 11)


@field
def drifts():
    f = Field("Drifts", "moor", "Drifts: a long drove road over the moor, walled both sides and blocked here and there by boulders; the flock starts behind the dog, the gated fold is at the far end.")
    f.pasture(-24, -7, 24, 7, cut=2)
    f.corral(20, 0, "W", depth=6, width=6.5, gap=2.6, wings=2.5)
    for x, y, k in ((-9, 4, 1.5), (-2, -4.5, 1.6), (6, 4.5, 1.4)):
        f.rock(x, y, k)
    f.hiding([(-5, 1), (9, -3), (-14, -4)])
    f.flock(cluster(-19, 0, 9, 2.0, "drifts"))
    f.dog = (-13, 0)
    f.dogAngle = 180
    f.farmer = (-22, -5.5)
    f.tufts = 60
    f.follow_camera((-6, 0), (6, 0))
    write(f, "drifts", "Drifts", "Drifts", "The Drove Road", 12)


@field
def cairns():
    f = Field("Cairns", "moor", "Cairns: a large field larger than the screen, strewn with cairns; two groups graze far apart, one sheep hides, and the fold in the middle has a gate.")
    f.pasture(-16, -10, 16, 10, cut=2.4)
    f.corral(11.7, 0, "W", depth=5.5, width=6.2, gate=True, wings=2)
    for x, y in ((-7, 5), (-10, -4), (-2, -6), (3, 6), (1, 0)):
        f.rock(x, y, 1.4)
    f.hiding([(-12, 1), (5, -6), (-5, 0)])
    f.flock(cluster(-11, 6, 5, 1.3, "cairnW") + cluster(-7, -7, 5, 1.3, "cairnE"))
    f.dog = (6, -6)
    f.farmer = (-4.5, 9.5)
    f.tufts = 60
    f.follow_camera((-2, -1), (2, 1))
    write(f, "cairns", "Cairns", "Cairns", "The Cairn Field", 12)


@field
def fellgate():
    f = Field("FellGate", "moor", "Fell Gate: two walled fields joined by a gap; the shelter in the lower one lets its sheep out in turn, and the gated fold is up in the other.")
    f.pasture(-14, -8.5, 14, 8.5, cut=2.4)
    f.barn(-11.5, 2, "E", 6)
    f.corral(9.7, -1, "W", depth=5.5, width=6, gate=True, wings=2)
    f.pond(-1, 5.5, 1.8)
    f.pond(1, -5.5, 1.8)
    f.rock(-5, -2, 1.3)
    f.flock(cluster(-7, -5, 4, 1.2, "fellgate"))
    f.dog = (-2, 0)
    f.farmer = (3, 7.5)
    write(f, "fellgate", "FellGate", "Fell Gate", "Over the Fell", 13)


@field
def whiteout():
    f = Field("Whiteout", "moor", "Whiteout: a broad fell beyond the screen's edges; the flock is scattered in two groups, one sheep hides, and the gated fold is on the far side.")
    f.pasture(-17, -10, 17, 10, cut=2.4)
    f.corral(12.7, 0, "W", depth=5.5, width=6.2, gate=True, wings=2.5)
    for x, y in ((-6, 1), (-2, -7), (5, 5.5)):
        f.rock(x, y, 1.5)
    f.tree(-13, -7, 1.1)
    f.tree(-12, 6.5, 1.0)
    f.hiding([(-9, -6), (3, -2), (-6, 6)])
    f.flock(cluster(-10, 2, 5, 1.4, "wA") + cluster(-1, -3, 5, 1.4, "wB"))
    f.dog = (-14, -2)
    f.farmer = (-2, 9)
    f.tufts = 70
    f.follow_camera((-3, -1), (3, 1))
    write(f, "whiteout", "Whiteout", "Whiteout", "Whiteout", 14)


@field
def winterfold():
    f = Field("WinterFold", "moor", "Winter Fold: the last drive of the year. Stone walls make a maze of three fields; sheep in the shelter and one hiding, a big flock, and the gated fold at the top.")
    f.pasture(-17, -10, 17, 10, cut=2.4)
    f.barn(-14.5, -4, "E", 4)
    f.corral(12.7, 1, "W", depth=5.5, width=6, gate=True, wings=2)
    f.rock(-8, 5, 1.3)
    f.rock(0, 0.5, 1.2)
    f.pond(6, -6.5, 1.5)
    f.pond(4, 6.5, 1.5)
    f.hiding([(-10, 0), (-2, -6.5), (-3, 6)])
    f.flock(cluster(-9, 6, 7, 1.5, "fold"))
    f.dog = (-6, -7)
    f.farmer = (-15, 8)
    f.tufts = 50
    f.follow_camera((-3, -1), (3, 1))
    write(f, "winterfold", "WinterFold", "Winter Fold", "The Winter Fold", 15)


# ---------------------------------------------------------------- the shop's bonus chapter

def night(f):
    # Only a small circle round the dog is lit: the dark is a wide ring that follows it.
    f.dogChildren.append({"name": "Night", "comment": "A ring of dark round the dog; inside it, a small circle of lamplight.",
                          "position": [0, 0, -0.5], "components": [sprite("art/night.json", 90)]})


def clock(f, seconds):
    f.extra.append({"name": "Clock", "layer": "UI", "comment": "The round-up's clock under the level's bar, and what shows when it runs out.",
                    "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5, "sortingOrder": 1},
                                   {"type": "RoundUpClock", "seconds": seconds, "clockText": "#clockValue", "timeUp": "#timeUp"}],
                    "children": [
                        {"id": "clockText", "name": "Time left", "layer": "UI", "components": [
                            {"type": "UiRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -170], "sizeDelta": [260, 80]},
                            {"type": "Image", "shape": "roundRect", "cornerRadius": 30, "color": [0.1, 0.2, 0.1, 0.55], "raycastTarget": False}],
                         "children": [{"id": "clockValue", "name": "Value", "layer": "UI", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}, {"type": "Text", "text": "1:30", "fontSize": 56, "alignment": "middleCenter", "color": "#FFFFFF", "bold": True, "raycastTarget": False}]}]},
                        {"id": "timeUp", "name": "Time up", "layer": "UI", "active": False, "components": [
                            {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [720, 180]},
                            {"type": "Image", "shape": "roundRect", "cornerRadius": 30, "color": "#FFFDF5"}],
                         "children": [{"name": "Text", "layer": "UI", "components": [
                             {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [-40, 0]},
                             {"type": "Text", "text": "Time's up! Once more...", "fontSize": 54, "alignment": "middleCenter", "color": "#3B5E2B", "bold": True, "raycastTarget": False},
                             {"type": "LocalizedText", "translationName": "level.timeUp"}]}]}]})


def bonus(f, record, scene, name, title, reward, price):
    write(f, record, scene, name, title, reward, {"IsSpecial": True, "price": price})


@field
def bonus2():
    f = Field("Bonus2", "valley", "Against the Clock: a round-up with a clock; the whole flock must be in the pen before it runs out, or the round starts again.")
    f.pasture(-13, -8, 13, 8)
    f.corral(9.8, 0, "W", depth=5, width=5.6, gap=2.6, wings=2.5)
    f.rock(-3, 4.5, 1.2)
    f.rock(1, -5, 1.3)
    f.flock(cluster(-6, 0, 8, 1.5, "clock2"))
    f.dog = (-11, -6)
    f.farmer = (-9, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    clock(f, 120)
    bonus(f, "bonus2", "Bonus2", "Clock", "Against the Clock", 15, 40)


@field
def bonus3():
    f = Field("Bonus3", "moor", "Night Watch: the moor at night; only a small circle of light round the dog shows the way.")
    f.pasture(-13, -8, 13, 8)
    f.corral(9.8, -1.5, "W", depth=5, width=5.6, gap=2.6, wings=2.5)
    f.rock(-2, 3, 1.3)
    f.rock(3, -5, 1.1)
    f.tree(-8, -5.5, 0.9)
    f.flock(cluster(-6, 2, 8, 1.6, "night"))
    f.dog = (-11, -6)
    f.farmer = (-9, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    night(f)
    bonus(f, "bonus3", "Bonus3", "Night", "Night Watch", 18, 50)


@field
def bonus4():
    f = Field("Bonus4", "hills", "The Big Flock: sixteen sheep, twice the usual flock, and a pen made big enough for them all.")
    f.pasture(-14, -8.5, 14, 8.5, cut=2.4)
    f.corral(10, 0, "W", depth=6.5, width=7.5, gap=3.0, wings=2.5)
    f.rock(-2, 5, 1.3)
    f.flock(cluster(-6, -1, 16, 2.4, "big"))
    f.dog = (-12, -6)
    f.farmer = (-6, 7.5)
    f.tufts = 40
    f.fixed_camera(0, 0)
    bonus(f, "bonus4", "Bonus4", "Big Flock", "The Big Flock", 20, 60)


@field
def bonus5():
    f = Field("Bonus5", "valley", "Hide and Seek: three sheep hide in the bushes and the rest wait in the open; find them all.")
    f.pasture(-13, -8, 13, 8)
    f.corral(9.8, 0, "W", depth=5, width=5.6, gap=2.6, wings=2.5)
    for k, spots in enumerate(([(-8, 5), (-2, 5.5)], [(-9, -5), (-3, -5.5)], [(3, 5), (3, -5)])):
        f.hiding(spots, suffix=str(k + 1))
    f.flock(cluster(-5, 0, 5, 1.3, "seek"))
    f.dog = (-11, 0)
    f.farmer = (0, 7)
    f.tufts = 30
    f.fixed_camera(0, 0)
    bonus(f, "bonus5", "Bonus5", "Hide and Seek", "Hide and Seek", 18, 70)


@field
def bonus6():
    f = Field("Bonus6", "moor", "Three Barns: every sheep is in one of three stone shelters on the moor and comes out in turn; gather them and latch the fold.")
    f.pasture(-14, -8.5, 14, 8.5)
    f.barn(-11.5, 4.5, "E", 3)
    f.barn(-11.5, -4.5, "E", 3, delay=6)
    f.barn(-2, -6, "N", 3, delay=10)
    f.corral(10, 1, "W", depth=5.5, width=6, gate=True, wings=2.5)
    f.rock(0, 3, 1.3)
    f.dog = (-6, 0)
    f.farmer = (0, 7.5)
    f.tufts = 34
    f.fixed_camera(0, 0)
    bonus(f, "bonus6", "Bonus6", "Three Barns", "Three Barns", 22, 80)


# ---------------------------------------------------------------- the chain
# Each chapter's levels in the order they are played (set by the measured figures in
# content/notes/campaign.md); the last level of a chapter leads to the first of the next.
CHAPTERS = {
    "chapter1": ["tutorial", "level1", "millpond", "cutscene1", "gates", "level2", "hedgerows", "brookside",
                 "longmeadow", "twoflocks", "park"],
    "chapter2": ["cutscene2", "level3", "tractor", "crossing", "highbarn", "hillgate", "barn", "shearing", "lake",
                 "wolves"],
    "chapter3": ["cutscene3", "firstsnow", "tarns", "fellgate", "cairns", "whiteout", "shieling", "drifts",
                 "winterfold"],
}


# The shop's levels, in the order it shows them; they stand outside the chain.
BONUS = ["bonus1", "bonus2", "bonus3", "bonus4", "bonus5", "bonus6"]

# Bought special levels show on the last chapter's page too, after its own levels, outside the chain.
SHOWN_AFTER = {"chapter3": BONUS}


def chain():
    order = [r for ch in CHAPTERS.values() for r in ch]
    path = os.path.join(CONTENT, "assets", "chapters", "bonus.json")
    data = json.load(open(path))
    data["ChapterLevels"] = [f"assets/levels/{r}.json" for r in BONUS]
    with open(path, "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")
    for ch, records in CHAPTERS.items():
        records = records + SHOWN_AFTER.get(ch, [])
        path = os.path.join(CONTENT, "assets", "chapters", ch + ".json")
        data = json.load(open(path)) if os.path.exists(path) else {"type": "Chapter"}
        data["ChapterLevels"] = [f"assets/levels/{r}.json" for r in records]
        with open(path, "w") as f:
            json.dump(data, f, indent=2, ensure_ascii=False)
            f.write("\n")
    for i, r in enumerate(order):
        path = os.path.join(CONTENT, "assets", "levels", r + ".json")
        rec = json.load(open(path))
        nxt = f"assets/levels/{order[i + 1]}.json" if i + 1 < len(order) else rec.get("NextLevel")
        rec["NextLevel"] = nxt
        with open(path, "w") as f:
            json.dump(rec, f, indent=2, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    names = sys.argv[1:] or list(FIELDS) + ["chain"]
    for n in names:
        if n == "chain":
            chain()
            print("chain")
            continue
        if n not in FIELDS:
            sys.exit(f"make_fields: no field '{n}' (fields: {', '.join(FIELDS)})")
        FIELDS[n]()
        print(n)
