#!/usr/bin/env python3
"""Writes the looks of the track: every segment's `scenery` and `twoSide`, the ground's colour and
the pickups' models, from the building blocks below, into content/track/segments/*.json.

The gameplay lives in the JSON and is kept exactly as it is: codes, lengths, variants, ground
boxes (only their colour changes), barriers, pickups (only `meshShow` of the kinds modelled here)
and coin rows. Run it again after changing a block or a design: the output depends only on the
segment codes and lengths, so it is stable.

`--check` writes nothing and fails when a file differs from what the script would write.

Coordinates as in docs/content.md: lanes at x = -5, 0, 5; the ground's top at y = -1; z along the
run, a segment spanning -length/2 .. length/2.
"""
import json
import math
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "track", "segments")
LANES = (-5.0, 0.0, 5.0)
TOP = -1.0            # the ground's top
EDGE = 8.0            # the ground's half width
GAUGE = 1.25          # half the distance between the two rails of a lane
ROOF = 10.0           # the underside of tunnel roofs and overhead beams (above every jump)


def r(v):
    return round(v, 3)


class Kit:
    """Collects boxes; each method is one building block."""

    def __init__(self):
        self.boxes = []

    def add(self, name, pos, scale, colour, shape=None, rot=None, sides=None):
        b = {"name": name, "position": [r(p) for p in pos], "scale": [r(s) for s in scale], "colour": colour}
        if shape and shape != "box":
            b["shape"] = shape
        if rot and any(rot):
            b["rotation"] = [r(a) for a in rot]
        if sides:
            b["sides"] = sides
        self.boxes.append(b)

    # ---------------------------------------------------------------- the track itself
    def rails(self, length, wood="#6e4a2e", metal="#c9ced6", step=3.0, lanes=LANES):
        """Two thin metal rails on wooden sleepers along each lane (the runner runs on train tracks)."""
        half = length / 2
        for x in lanes:
            for side in (-1, 1):
                self.add("Rail", (x + side * GAUGE, TOP + 0.17, 0), (0.16, 0.14, length), metal)
            n = int(length / step)
            for i in range(n):
                # A flat quad: seen from above like a box, at a sixth of the vertices.
                self.add("Sleeper", (x, TOP + 0.04, -half + step * (i + 0.5)), (3.2, 1, 0.55), wood, "quad")

    def side_ground(self, length, colour, side, width=26.0, top=TOP - 0.02, name="Verge", start=EDGE):
        """The ground beside the track, from |x| = start outward (nothing drawn twice: it is cheaper)."""
        self.add(name, (side * (start + width / 2), top - 0.5, 0), (width, 1, length), colour)

    # ---------------------------------------------------------------- along the sides
    def kerb(self, length, side, colour="#d9d4cc", top="#b8b2a7"):
        """A raised pavement along the track's edge."""
        self.add("Pavement", (side * 10.0, TOP + 0.1, 0), (4.0, 0.2, length), colour)
        self.add("Kerb", (side * 8.1, TOP + 0.15, 0), (0.2, 0.3, length), top)

    def wall(self, length, side, colour, height=1.4, x=8.3, cap=None):
        self.add("Wall", (side * x, TOP + height / 2, 0), (0.4, height, length), colour)
        if cap:
            self.add("WallCap", (side * x, TOP + height + 0.08, 0), (0.6, 0.16, length), cap)

    def fence(self, length, side, colour="#f4f1de", post="#6b4f3a", x=8.4, step=5.0):
        half = length / 2
        for y in (0.45, 0.95):
            self.add("FenceRail", (side * x, TOP + y, 0), (0.12, 0.14, length), colour)
        for i in range(int(length / step) + 1):
            self.add("FencePost", (side * x, TOP + 0.6, -half + i * step), (0.22, 1.2, 0.22), post)

    def hedge(self, length, side, colour="#4f9d4a", x=8.6):
        self.add("Hedge", (side * x, TOP + 0.5, 0), (0.9, 1.0, length), colour)

    def lamp(self, side, z, pole="#41464f", light="#fff3b0", x=8.8):
        self.add("LampPost", (side * x, TOP + 2.6, z), (0.22, 5.2, 0.22), pole)
        self.add("LampArm", (side * (x - 0.6), TOP + 5.1, z), (1.3, 0.14, 0.14), pole)
        self.add("Lamp", (side * (x - 1.2), TOP + 4.95, z), (0.5, 0.22, 0.4), light)

    def tree(self, x, z, kind="round", trunk="#7a5236", leaves="#5cb85c", size=1.0):
        s = size
        self.add("Trunk", (x, TOP + 1.1 * s, z), (0.45 * s, 2.2 * s, 0.45 * s), trunk, "cylinder", sides=5)
        if kind == "pine":
            self.add("Pine", (x, TOP + 3.6 * s, z), (2.6 * s, 3.6 * s, 2.6 * s), leaves, "cone", sides=6)
            self.add("PineTop", (x, TOP + 5.2 * s, z), (1.8 * s, 2.4 * s, 1.8 * s), leaves, "cone", sides=6)
        else:
            self.add("Crown", (x, TOP + 3.3 * s, z), (2.8 * s, 2.6 * s, 2.8 * s), leaves, "ball")

    def bench(self, side, z, x=10.6):
        self.add("Bench", (side * x, TOP + 0.55, z), (0.6, 0.12, 2.0), "#b5651d")
        self.add("BenchBack", (side * (x + 0.3), TOP + 0.9, z), (0.1, 0.6, 2.0), "#b5651d")

    def house(self, side, z, depth, height, body, roof, rng, width=8.0, x=12.0, gable=True, shop=None):
        """A house facing the track: body, rows of windows, a door or shop front and a roof."""
        cx = side * (x + width / 2)
        face = side * x
        self.add("House", (cx, TOP + height / 2, z), (width, height, depth), body)
        self.add("Base", (cx, TOP + 0.3, z), (width + 0.2, 0.6, depth + 0.2), "#8d8a86")
        glass = rng.choice(["#bde0fe", "#a2d2ff", "#ffe8a3", "#cdeafe"])
        frame = "#ffffff" if body not in ("#ffffff", "#f8f9fa") else "#6c757d"
        floors = max(1, int((height - 1.5) / 3.0))
        cols = max(1, int(depth / 3.2))
        first = 1 if shop else 0
        for f in range(first, floors):
            y = TOP + 2.0 + f * 3.0
            self.add("Cornice", (face - side * 0.06, y + 1.05, z), (0.16, 0.16, depth), frame)
            for c in range(cols):
                wz = z - depth / 2 + depth * (c + 0.5) / cols
                # A quad turned to face the track (its back is never seen).
                self.add("Window", (face - side * 0.03, y, wz), (1.5, 1, 1.3), glass, "quad", rot=(0, 0, 90 * side))
        if shop:
            self.add("ShopWindow", (face - side * 0.03, TOP + 1.5, z), (0.12, 1.8, depth * 0.7), "#cfe8ff")
            # High at the wall, sloping down toward the track.
            self.add("Awning", (face - side * 0.8, TOP + 2.8, z), (depth * 0.8, 0.5, 1.6), shop,
                     "wedge", rot=(0, 90 * side, 0))
        else:
            self.add("Door", (face - side * 0.03, TOP + 1.1, z + depth * 0.33), (0.12, 2.2, 1.2), "#6d4c41")
        top = TOP + height
        if gable:
            rh = min(3.5, width * 0.45)
            for half in (-1, 1):
                # Two wedges meet at the ridge along z; each is high toward the ridge.
                self.add("Roof", (cx + half * width / 4, top + rh / 2, z), (depth + 0.6, rh, width / 2 + 0.3), roof,
                         "wedge", rot=(0, -90 * half, 0))
            self.add("Chimney", (cx + side * width / 5, top + rh * 0.7, z - depth / 4), (0.7, 1.6, 0.7), "#a0522d")
        else:
            self.add("Parapet", (cx, top + 0.25, z), (width + 0.3, 0.5, depth + 0.3), roof)
            self.add("RoofBox", (cx + side * 1.2, top + 0.9, z - depth / 5), (2.0, 1.2, 2.4), "#adb5bd")
            if rng.random() < 0.5:
                self.add("WaterTank", (cx - side * 1.5, top + 1.3, z + depth / 4), (1.6, 2.0, 1.6), "#9c6644",
                         "cylinder", sides=8)

    def street(self, length, rng, palette, roofs, gap=(0, 0), trees=True, lamps=True, sides=(-1, 1)):
        """Houses on both sides with gaps for trees; `gap` keeps a stretch free (z from, to)."""
        half = length / 2
        for side in sides:
            z = -half + rng.uniform(0, 2)
            while z < half - 6:
                depth = rng.choice([8, 10, 12, 14])
                if z + depth > half:
                    depth = half - z
                if depth < 6:
                    break
                mid = z + depth / 2
                if not (gap[0] <= mid <= gap[1]):
                    height = rng.choice([5.5, 8.5, 8.5, 11.5, 14.5])
                    self.house(side, mid, depth - 0.6, height, rng.choice(palette), rng.choice(roofs), rng,
                               gable=height < 12 and rng.random() < 0.8,
                               shop=rng.choice([None, None, "#e63946", "#2a9d8f", "#f4a261", "#457b9d"]))
                z += depth + rng.choice([0, 0, 3])
            if lamps:
                for lz in range(int(-half) + 5, int(half), 14):
                    self.lamp(side, lz + (0 if side < 0 else 7))
            if trees:
                for tz in range(int(-half) + 9, int(half) - 2, 20):
                    self.tree(side * 10.6, tz, leaves=rng.choice(["#5cb85c", "#70c16b", "#3fa34d"]), size=0.8)

    # ---------------------------------------------------------------- tunnels and arches
    def tunnel(self, z0, z1, face="#b08968", inside="#2b2d31", hill="#6a994e", lamp="#ffd166", floor="#26282b"):
        """An arch over all lanes from z0 to z1: portals with a rounded opening, dark inside, lamps."""
        length = z1 - z0
        zm = (z0 + z1) / 2
        self.add("TunnelRoof", (0, ROOF + 0.75, zm), (20, 1.5, length), inside)
        self.add("TunnelRoofTop", (0, ROOF + 3.0, zm), (30, 3.0, length), hill)
        for side in (-1, 1):
            self.add("TunnelWall", (side * 9.4, (TOP + ROOF) / 2, zm), (1.2, ROOF - TOP, length), inside)
            self.add("TunnelHill", (side * 16, (TOP + ROOF + 4.5) / 2, zm), (12, ROOF + 4.5 - TOP, length), hill)
            for lz in range(int(z0) + 4, int(z1) - 2, 8):
                self.add("TunnelLamp", (side * 8.75, 6.5, lz), (0.12, 0.35, 1.4), lamp)
        self.add("TunnelFloor", (0, TOP + 0.005, zm), (16, 0.01, length), floor)
        for z, out in ((z0, -1), (z1, 1)):
            zf = z + out * 0.6
            self.add("PortalLintel", (0, ROOF + 1.2, zf), (22, 2.4, 1.2), face)
            self.add("PortalCap", (0, ROOF + 2.55, zf - out * 0.1), (23, 0.3, 1.6), "#e9d8a6")
            for side in (-1, 1):
                self.add("PortalPillar", (side * 10.0, (TOP + ROOF) / 2 + 0.6, zf), (2.4, ROOF - TOP + 1.2, 1.2), face)
                # Rounded upper corners of the opening: a wedge sloping from the pillar to the lintel.
                self.add("PortalCorner", (side * 7.9, ROOF - 1.2, zf), (1.2, 2.4, 1.8), face, "wedge",
                         rot=(180, -90 * side, 0))
            self.add("PortalKey", (0, ROOF + 0.3, zf - out * 0.05), (1.4, 1.6, 1.3), "#e9d8a6")

    # ---------------------------------------------------------------- railyard
    def signal(self, x, z, facing_red=True):
        self.add("SignalPost", (x, TOP + 2.5, z), (0.2, 5, 0.2), "#343a40", "cylinder", sides=6)
        self.add("SignalHead", (x, TOP + 5.2, z), (0.7, 1.6, 0.4), "#212529")
        self.add("SignalRed", (x, TOP + 5.6, z - 0.22), (0.36, 0.36, 0.08), "#ff3b30" if facing_red else "#5a1a1a")
        self.add("SignalGreen", (x, TOP + 4.9, z - 0.22), (0.36, 0.36, 0.08), "#1f5a2a" if facing_red else "#30d158")

    def gantry(self, z, colour="#6c757d"):
        for side in (-1, 1):
            self.add("GantryLeg", (side * 9.2, (TOP + ROOF) / 2, z), (0.5, ROOF - TOP, 0.5), colour)
        self.add("GantryBeam", (0, ROOF + 0.3, z), (19, 0.6, 0.6), colour)
        for x in LANES:
            self.add("GantrySign", (x, ROOF - 0.4, z - 0.35), (1.6, 0.8, 0.1), "#1d3557")

    def catenary(self, length, side, step=20):
        half = length / 2
        for i in range(int(length / step)):
            z = -half + step * (i + 0.5)
            self.add("Mast", (side * 9.0, (TOP + ROOF + 0.6) / 2, z), (0.3, ROOF + 0.6 - TOP, 0.3), "#868e96")
            self.add("MastArm", (side * 5.5, ROOF + 0.4, z), (7.0, 0.2, 0.2), "#868e96")

    def wagon(self, x, z, length, colour, roof="#495057"):
        self.add("WagonBase", (x, TOP + 0.6, z), (2.6, 0.6, length), "#343a40")
        self.add("Wagon", (x, TOP + 2.4, z), (3.0, 3.0, length - 0.4), colour)
        self.add("WagonRoof", (x, TOP + 3.9, z), (3.0, length - 0.2, 0.6), roof, "cylinder", rot=(90, 0, 0), sides=8)
        self.add("WagonStripe", (x, TOP + 2.8, z), (3.05, 0.35, length - 0.6), "#f8f9fa")
        for wz in (z - length / 2 + 1.2, z + length / 2 - 1.2):
            self.add("Wheels", (x, TOP + 0.45, wz), (3.1, 0.8, 1.6), "#212529")

    def platform(self, length, side, colour="#c8b8a0", edge="#ffd60a", canopy=True, x=11.0):
        self.add("Platform", (side * x, TOP + 0.5, 0), (5.6, 1.0, length), colour)
        self.add("PlatformEdge", (side * (x - 2.65), TOP + 1.02, 0), (0.3, 0.04, length), edge)
        if canopy:
            half = length / 2
            for i in range(int(length / 10)):
                z = -half + 10 * (i + 0.5)
                self.add("CanopyPost", (side * (x + 1.5), TOP + 3.0, z), (0.25, 4.0, 0.25), "#495057", "cylinder", sides=6)
            self.add("Canopy", (side * (x + 0.6), TOP + 5.2, 0), (4.4, 0.35, length - 2), "#e76f51")
            self.add("Bench", (side * (x + 1.6), TOP + 1.5, 2), (0.7, 0.4, 2.4), "#2a9d8f")

    def shed(self, side, z, depth, colour, x=13.0, width=10.0, height=9.0):
        cx = side * (x + width / 2)
        self.add("Shed", (cx, TOP + height / 2, z), (width, height, depth), colour)
        self.add("ShedRoof", (cx, TOP + height, z), (width, depth, 3.2), "#6c757d", "cylinder", rot=(90, 0, 0), sides=6)
        for dz in (-depth / 4, depth / 4):
            self.add("ShedDoor", (side * (x - 0.03), TOP + 2.5, z + dz), (0.1, 5.0, 3.6), "#3d405b")

    # ---------------------------------------------------------------- harbour
    def water(self, length, side, colour="#1e90c8"):
        self.add("Water", (side * (EDGE + 16), TOP - 1.6, 0), (32, 0.4, length), colour)
        self.add("QuayEdge", (side * (EDGE + 0.3), TOP - 0.8, 0), (0.6, 1.6, length), "#adb5bd")
        self.add("Wave", (side * (EDGE + 9), TOP - 1.36, 0), (1.2, 0.05, length), "#8ecae6")

    def container(self, x, y, z, colour, rot=0.0, length=6.0):
        self.add("Container", (x, y + 1.3, z), (2.5, 2.6, length), colour, rot=(0, rot, 0))
        self.add("ContainerRib", (x, y + 2.62, z), (2.6, 0.1, length + 0.05), "#f8f9fa", rot=(0, rot, 0))

    def stack(self, side, z, rng, x=12.0, rows=2, levels=(1, 3)):
        colours = ["#e63946", "#f4a261", "#2a9d8f", "#457b9d", "#ffb703", "#8338ec", "#06d6a0"]
        for row in range(rows):
            for lvl in range(rng.randint(*levels)):
                self.container(side * (x + row * 2.8), TOP + lvl * 2.7, z, rng.choice(colours))

    def crane(self, side, z, colour="#ffb703", x=10.0):
        """A quay crane straddling the quay's edge, its boom out over the water."""
        for dz in (-3, 3):
            for dx in (-2.5, 2.5):
                self.add("CraneLeg", (side * x + dx, TOP + 8, z + dz), (0.6, 16, 0.6), colour)
        self.add("CraneTop", (side * x, TOP + 16.3, z), (6, 0.8, 7), colour)
        self.add("CraneBoom", (side * (x + 6), TOP + 17.2, z), (22, 1.0, 1.2), colour)
        self.add("CraneCab", (side * (x + 1), TOP + 15.2, z - 3.3), (2.0, 1.6, 1.4), "#e5e5e5")
        self.add("CraneHook", (side * (x + 10), TOP + 13.5, z), (0.08, 7.0, 0.08), "#343a40", "cylinder", sides=4)
        self.add("Hook", (side * (x + 10), TOP + 9.8, z), (0.6, 0.5, 0.3), "#343a40")
        self.container(side * (x + 10), TOP + 6.0, z, "#e76f51")

    def bollards(self, length, side, step=10):
        half = length / 2
        for i in range(int(length / step)):
            self.add("Bollard", (side * 7.6, TOP + 0.35, -half + step * (i + 0.5)), (0.5, 0.7, 0.5), "#343a40",
                     "cylinder", sides=6)

    def ship(self, side, z, length, hull="#c1121f", x=30.0):
        self.add("Hull", (side * x, TOP - 0.5, z), (7, 3.4, length), hull)
        self.add("HullBow", (side * x, TOP - 0.5, z + length / 2 + 2), (7, 3.4, 4), hull, "wedge", rot=(0, 180, 0))
        self.add("Deck", (side * x, TOP + 1.3, z), (6.6, 0.3, length), "#f8f9fa")
        self.add("Bridge", (side * x, TOP + 3.2, z - length / 3), (5, 3.6, 5), "#f8f9fa")
        self.add("Funnel", (side * x, TOP + 6.0, z - length / 3), (1.6, 2.4, 1.6), "#ffb703", "cylinder", sides=8)
        for i in range(3):
            self.container(side * x, TOP + 1.45, z + (i - 0.5) * 6.4, ["#2a9d8f", "#e76f51", "#457b9d"][i])

    def boat(self, side, z, rng, x=13.0):
        """A small boat moored off the quay."""
        hull = rng.choice(["#e63946", "#1d3557", "#2a9d8f", "#f4a261"])
        self.add("BoatHull", (side * x, TOP - 1.2, z), (2.6, 1.2, 6), hull)
        self.add("BoatBow", (side * x, TOP - 1.2, z + 4), (2.6, 1.2, 2), hull, "wedge", rot=(0, 180, 0))
        self.add("BoatCabin", (side * x, TOP + 0.1, z - 1), (1.8, 1.4, 2.4), "#f8f9fa")
        self.add("BoatMast", (side * x, TOP + 2.0, z + 1.5), (0.12, 4, 0.12), "#6d4c41")

    def lighthouse(self, side, z, x=22.0):
        self.add("Lighthouse", (side * x, TOP + 7, z), (2.6, 16, 2.6), "#f8f9fa", "cylinder", sides=8)
        for y in (3, 9):
            self.add("LighthouseBand", (side * x, TOP + y, z), (2.7, 1.6, 2.7), "#e63946", "cylinder", sides=8)
        self.add("LighthouseLamp", (side * x, TOP + 15.6, z), (1.8, 1.4, 1.8), "#ffe066", "cylinder", sides=8)
        self.add("LighthouseCap", (side * x, TOP + 17.0, z), (2.4, 1.4, 2.4), "#e63946", "cone", sides=8)

    # ---------------------------------------------------------------- bonus
    def cloud(self, x, y, z, size, colour="#ffffff"):
        for dx, dy, s in ((0, 0, 1.0), (size * 0.9, -size * 0.2, 0.7)):
            self.add("Cloud", (x + dx, y + dy, z), (size * 1.4 * s, size * 0.8 * s, size * s), colour, "ball")

    def balloon(self, x, y, z, colour):
        self.add("Balloon", (x, y, z), (1.6, 2.0, 1.6), colour, "ball")
        self.add("BalloonKnot", (x, y - 1.1, z), (0.3, 0.3, 0.3), colour, "cone", rot=(180, 0, 0), sides=5)
        self.add("BalloonString", (x, y - 3.2, z), (0.05, 4.0, 0.05), "#ffffff", "cylinder", sides=3)

    def rainbow(self, z, inner=15.2, band=0.5):
        """A rainbow arch over the road: above the bonus jump at the outer lanes, under the rides."""
        colours = ["#6a4c93", "#1982c4", "#8ac926", "#ffca3a", "#ff924c", "#ff595e"]
        steps = 14
        for b, colour in enumerate(colours):
            rad = inner + band * (b + 0.5)
            seg = 2 * rad * math.sin(math.pi / steps / 2) + 0.12
            for i in range(steps):
                a = math.pi * (i + 0.5) / steps
                self.add("Rainbow", (rad * math.cos(a), TOP + rad * math.sin(a), z), (seg, band, 0.8), colour,
                         rot=(0, 0, math.degrees(a) - 90))

    def pillar(self, x, z, colours, height=14.0):
        n = len(colours)
        for i, c in enumerate(colours):
            self.add("Pillar", (x, TOP - height + height * (i + 0.5) / n, z), (1.4, height / n, 1.4), c, "cylinder", sides=6)
        self.add("PillarTop", (x, TOP + 0.4, z), (1.9, 0.8, 1.9), "#ffd60a", "cylinder", sides=6)
        self.add("Pennant", (x, TOP + 2.6, z), (0.08, 3.6, 0.08), "#ffffff", "cylinder", sides=3)
        self.add("Flag", (x + (0.8 if x < 0 else -0.8), TOP + 4.0, z), (1.6, 0.9, 0.05), colours[0])

    def bunting(self, z, y=ROOF + 4.0, colours=("#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93")):
        self.add("BuntingLine", (0, y + 0.3, z), (18, 0.06, 0.06), "#ffffff")
        for i in range(11):
            x = -8 + i * 1.6
            self.add("Pennon", (x, y - 0.2, z), (0.9, 1.0, 0.9), colours[i % len(colours)], "cone",
                     rot=(180, 0, 0), sides=3)


# ==================================================================== pickup models
def part(name, pos, scale, colour, shape="box", rot=None, sides=None):
    b = {"name": name, "position": [r(p) for p in pos], "scale": [r(s) for s in scale], "colour": colour}
    if shape != "box":
        b["shape"] = shape
    if rot:
        b["rotation"] = rot
    if sides:
        b["sides"] = sides
    return b


FACE = [90, 0, 0]  # a cylinder's axis along z: a round face toward the runner

MODELS = {
    # The coin of the coin rows (built by the validator, content::CoinParts) for coins placed alone.
    "coin": [
        part("Rim", (0, 0, 0), (0.9, 0.16, 0.9), "#eda00d", "cylinder", FACE, 8),
        part("Front", (0, 0, -0.085), (0.66, 1, 0.66), "#ffdb40", "disc", [-90, 0, 0], 8),
        part("Back", (0, 0, 0.085), (0.66, 1, 0.66), "#ffdb40", "disc", [90, 0, 0], 8),
    ],
    "key": [
        part("Bow", (0, 0.35, 0), (0.6, 0.16, 0.6), "#29b6f6", "cylinder", FACE, 8),
        part("BowHole", (0, 0.35, -0.09), (0.28, 1, 0.28), "#0d47a1", "disc", [-90, 0, 0], 8),
        part("Shaft", (0, -0.2, 0), (0.16, 0.8, 0.16), "#4fc3f7"),
        part("Bit1", (0.17, -0.45, 0), (0.2, 0.12, 0.14), "#4fc3f7"),
        part("Bit2", (0.15, -0.22, 0), (0.16, 0.1, 0.14), "#4fc3f7"),
    ],
    "magnet": [
        part("ArmLeft", (-0.35, 0.05, 0), (0.3, 0.8, 0.35), "#e53935"),
        part("ArmRight", (0.35, 0.05, 0), (0.3, 0.8, 0.35), "#e53935"),
        part("Bend", (0, -0.45, 0), (1.0, 0.3, 0.35), "#e53935"),
        part("TipLeft", (-0.35, 0.55, 0), (0.32, 0.25, 0.37), "#eceff1"),
        part("TipRight", (0.35, 0.55, 0), (0.32, 0.25, 0.37), "#eceff1"),
    ],
    "sneaker": [
        part("Sole", (0, -0.22, 0), (0.5, 0.14, 1.1), "#f5f5f5"),
        part("Upper", (0, 0.02, 0.1), (0.46, 0.36, 0.8), "#2ecc71"),
        part("Toe", (0, -0.02, -0.42), (0.46, 0.28, 0.36), "#2ecc71", "wedge", [0, 0, 0]),
        part("Spring", (0, -0.42, 0.1), (0.3, 0.28, 0.3), "#ffd60a", "cylinder", None, 6),
        part("WingLeft", (-0.32, 0.12, 0.2), (0.06, 0.3, 0.5), "#ffffff", "wedge"),
        part("WingRight", (0.32, 0.12, 0.2), (0.06, 0.3, 0.5), "#ffffff", "wedge"),
    ],
    "jetpack": [
        part("TankLeft", (-0.28, 0.05, 0), (0.42, 1.0, 0.42), "#cfd8dc", "cylinder", None, 8),
        part("TankRight", (0.28, 0.05, 0), (0.42, 1.0, 0.42), "#cfd8dc", "cylinder", None, 8),
        part("NoseLeft", (-0.28, 0.72, 0), (0.42, 0.34, 0.42), "#e53935", "cone", None, 8),
        part("NoseRight", (0.28, 0.72, 0), (0.42, 0.34, 0.42), "#e53935", "cone", None, 8),
        part("FlameLeft", (-0.28, -0.66, 0), (0.3, 0.36, 0.3), "#ff9f1c", "cone", [180, 0, 0], 6),
        part("FlameRight", (0.28, -0.66, 0), (0.3, 0.36, 0.3), "#ff9f1c", "cone", [180, 0, 0], 6),
        part("Strap", (0, 0.1, 0.18), (0.6, 0.5, 0.1), "#37474f"),
    ],
    "hoverboard": [
        part("Deck", (0, 0, 0), (0.8, 0.12, 1.6), "#4361ee"),
        part("Nose", (0, 0, -0.8), (0.8, 0.12, 0.8), "#4361ee", "cylinder", None, 8),
        part("Tail", (0, 0, 0.8), (0.8, 0.12, 0.8), "#4361ee", "cylinder", None, 8),
        part("Stripe", (0, 0.07, 0), (0.22, 0.02, 2.2), "#f72585"),
        part("Glow", (0, -0.1, 0), (0.6, 0.06, 1.8), "#4cc9f0"),
    ],
    "hoverbike": [
        part("Body", (0, 0, 0), (0.8, 0.5, 2.0), "#ff006e"),
        part("Nose", (0, 0, -1.25), (0.8, 0.5, 0.5), "#ff006e", "wedge", [0, 180, 0]),
        part("Seat", (0, 0.33, 0.4), (0.6, 0.16, 0.9), "#222222"),
        part("Bars", (0, 0.55, -0.6), (1.0, 0.1, 0.1), "#cfd8dc"),
        part("Stem", (0, 0.4, -0.6), (0.1, 0.3, 0.1), "#cfd8dc"),
        part("Glow", (0, -0.32, 0), (0.7, 0.1, 2.2), "#4cc9f0"),
    ],
    "balloon": [
        part("Envelope", (0, 0.3, 0), (1.4, 1.6, 1.4), "#ff5d8f", "ball"),
        part("Band", (0, 0.3, 0), (1.45, 0.3, 1.45), "#ffd60a", "cylinder", None, 10),
        part("Rope", (0, -0.7, 0), (0.05, 0.6, 0.05), "#6d4c41"),
        part("Basket", (0, -1.1, 0), (0.5, 0.4, 0.5), "#a0522d"),
    ],
    "xpoint": [
        part("Ring", (0, 0, 0), (1.2, 0.2, 1.2), "#7b2cbf", "cylinder", FACE, 12),
        part("Face", (0, 0, -0.11), (0.95, 1, 0.95), "#c77dff", "disc", [-90, 0, 0], 12),
        part("CrossA", (0, 0, -0.14), (0.14, 0.7, 0.06), "#ffffff", "box", [0, 0, 45]),
        part("CrossB", (0, 0, -0.14), (0.14, 0.7, 0.06), "#ffffff", "box", [0, 0, -45]),
    ],
    "mysteryBox": [
        part("Box", (0, 0, 0), (1.1, 1.1, 1.1), "#ff9f1c"),
        part("RibbonX", (0, 0, 0), (1.14, 1.14, 0.22), "#7209b7"),
        part("RibbonZ", (0, 0, 0), (0.22, 1.14, 1.14), "#7209b7"),
        part("Bow", (0, 0.65, 0), (0.5, 0.3, 0.5), "#7209b7", "ball"),
    ],
    "boxBonus": [
        part("Box", (0, 0, 0), (1.1, 1.1, 1.1), "#ffbe0b"),
        part("RibbonX", (0, 0, 0), (1.14, 1.14, 0.22), "#e63946"),
        part("RibbonZ", (0, 0, 0), (0.22, 1.14, 1.14), "#e63946"),
        part("Star", (0, 0.75, 0), (0.5, 0.5, 0.5), "#ffffff", "cone", None, 5),
    ],
    "trampoline": [
        part("Frame", (0, 0, 0), (2.0, 0.25, 2.0), "#1d3557", "cylinder", None, 12),
        part("Mat", (0, 0.14, 0), (1.7, 1, 1.7), "#2ec4b6", "disc", None, 12),
        part("Legs", (0, -0.3, 0), (1.6, 0.4, 1.6), "#457b9d", "cylinder", None, 4),
    ],
    "roadBonus": [
        part("Ring", (0, 0, 0), (1.5, 0.3, 1.5), "#f72585", "cylinder", FACE, 12),
        part("Face", (0, 0, -0.16), (1.2, 1, 1.2), "#ffd6ff", "disc", [-90, 0, 0], 12),
        part("Arrow", (0, 0.05, -0.18), (0.4, 0.6, 0.05), "#f72585", "cone", [0, 0, 0], 3),
    ],
}


# ==================================================================== scenes
CITY_HOUSES = ["#f2b880", "#8fc1e3", "#f6bd60", "#e5989b", "#b5e48c", "#ffd6a5", "#cdb4db", "#f7ede2", "#90dbf4"]
CITY_ROOFS = ["#c0392b", "#a0522d", "#2a9d8f", "#6d597a", "#bc4749"]


def city(code, length, rng, k, far):
    k.rails(length)
    for side in (-1, 1):
        k.side_ground(length, "#cfc6b8", side, start=12.0)
        k.kerb(length, side)
    tunnel = code == "A03"
    if tunnel:
        k.tunnel(-length / 2 + 6, length / 2 - 6, face="#c9a66b", hill="#7fb069")
        for side in (-1, 1):
            k.tree(side * 13, -length / 2 + 2, "pine", leaves="#3a7d44")
    elif code == "A02":  # a park on the left
        k.side_ground(length, "#8bc34a", -1, width=10, top=TOP - 0.005, name="Park", start=12.0)
        k.hedge(length, -1)
        for z in range(-16, 18, 8):
            k.tree(-12 - (z % 3), z, rng.choice(["round", "pine"]), leaves=rng.choice(["#5cb85c", "#3fa34d"]))
        k.bench(-1, 0)
        k.street(length, rng, CITY_HOUSES, CITY_ROOFS, sides=(1,))
    elif code == "A16":  # the town square with a fountain
        k.add("Fountain", (-13, TOP + 0.4, 0), (6, 0.8, 6), "#adb5bd", "cylinder", sides=12)
        k.add("FountainWater", (-13, TOP + 0.85, 0), (5.2, 1, 5.2), "#4cc9f0", "disc", sides=12)
        k.add("FountainJet", (-13, TOP + 2.0, 0), (0.6, 2.4, 0.6), "#90e0ef", "cone", sides=6)
        k.house(1, 0, 20, 14, "#f7ede2", "#bc4749", rng, width=10, gable=False)
        k.add("ClockTower", (15, TOP + 19, 0), (3, 10, 3), "#f7ede2")
        k.add("Clock", (13.45, TOP + 20, 0), (1.8, 0.1, 1.8), "#ffffff", "cylinder", rot=(0, 0, 90), sides=12)
        k.add("Spire", (15, TOP + 26, 0), (3.4, 4, 3.4), "#bc4749", "cone", sides=4, rot=(0, 45, 0))
        for z in (-14, 14):
            k.tree(-13, z, leaves="#70c16b")
            k.lamp(-1, z - 4)
            k.lamp(1, z - 4)
    elif code == "A14":  # a building site with a tower crane
        k.fence(length, -1, colour="#ff9f1c", post="#e76f51")
        k.add("SiteFloor", (-16, TOP + 0.01, 0), (14, 0.02, length), "#c2a878")
        k.add("CraneMast", (-14, TOP + 9, 0), (1.2, 18, 1.2), "#ffb703")
        k.add("CraneJib", (-8, TOP + 18.4, 0), (20, 0.8, 0.8), "#ffb703")
        k.add("CraneCab", (-14, TOP + 17, -1), (1.8, 1.6, 1.6), "#e5e5e5")
        k.add("CraneWeight", (-18, TOP + 17.6, 0), (2.4, 1.6, 1.4), "#6c757d")
        k.add("Frame", (-17, TOP + 4, 10), (6, 8, 10), "#adb5bd")
        for y in (1.5, 4.5, 7.5):
            k.add("FloorSlab", (-17, TOP + y, -8), (7, 0.4, 10), "#ced4da")
        k.street(length, rng, CITY_HOUSES, CITY_ROOFS, sides=(1,))
    else:
        gap = (-4, 4) if code == "A19" else (0, 0)
        k.street(length, rng, CITY_HOUSES, CITY_ROOFS, gap=gap)
        if code == "A19":
            k.add("BillboardPost", (-12, TOP + 3, 0), (0.4, 6, 0.4), "#495057")
            k.add("Billboard", (-12, TOP + 7, 0), (0.4, 4, 7), "#f72585")
            k.add("BillboardText", (-11.75, TOP + 7, 0), (0.1, 1.2, 5.2), "#ffffff")
    # The far row: taller blocks behind the street and trees.
    for side in (-1, 1):
        z = -length / 2 + rng.uniform(0, 6)
        while z < length / 2 - 5:
            h = rng.choice([14, 18, 24, 30])
            far.add("FarBlock", (side * rng.uniform(25, 32), TOP + h / 2, z), (8, h, rng.choice([8, 10, 12])),
                    rng.choice(["#c9a3d6", "#a8dadc", "#f1c0e8", "#b9c0ff", "#ffcfd2"]))
            z += rng.choice([12, 14, 16])


def railyard(code, length, rng, k, far):
    k.rails(length, wood="#5a3d28")
    for side in (-1, 1):
        k.side_ground(length, "#a48f7a", side)
        if code != "B00":  # spare tracks beside the lanes (the platforms stand there in B00)
            k.rails(length, wood="#5a3d28", lanes=(side * 12.0,), step=4.0)
    if code == "B01":
        k.tunnel(-length / 2 + 8, length / 2 - 8, face="#8d99ae", hill="#588157", inside="#24262b")
        k.signal(-7.6, -length / 2 + 4)
        k.signal(7.6, -length / 2 + 4, facing_red=False)
    elif code == "B00":
        for side in (-1, 1):
            k.platform(length, side)
        far.add("SignalBox", (-20, TOP + 3, 6), (6, 6, 6), "#e9c46a")
        far.add("SignalBoxRoof", (-20, TOP + 7, 6), (6.6, 2, 6.6), "#bc4749", "cone", sides=4, rot=(0, 45, 0))
        k.add("StationClock", (9.2, TOP + 4.2, 0), (1.2, 0.15, 1.2), "#ffffff", "cylinder", rot=(0, 0, 90), sides=12)
    else:
        k.catenary(length, -1)
        k.catenary(length, 1)
        for side in (-1, 1):
            z = -length / 2 + 6
            while z < length / 2 - 8:
                if rng.random() < 0.6:
                    wl = rng.choice([8, 10, 12])
                    k.wagon(side * 12.0, z + wl / 2, wl, rng.choice(["#2a9d8f", "#e76f51", "#264653", "#8338ec", "#f4a261"]))
                    z += wl + 1.5
                else:
                    z += 6
        for i, z in enumerate(range(int(-length / 2) + 6, int(length / 2) - 4, 18)):
            k.signal(-7.6 if i % 2 else 7.6, z, facing_red=rng.random() < 0.5)
        if code in ("B02", "B05", "B06"):
            k.gantry(rng.choice([-8, 10, 16]))
        if code == "B07":  # the power line the hoverbike hangs from
            k.add("Cable", (0, ROOF + 0.5, 0), (0.1, 0.1, length), "#212529")
            for z in (-length / 2 + 2, length / 2 - 2):
                for side in (-1, 1):
                    k.add("Pylon", (side * 9, (TOP + ROOF + 1.0) / 2, z), (0.6, ROOF + 1.0 - TOP, 0.6), "#6c757d")
                k.add("PylonBeam", (0, ROOF + 1.0, z), (18.6, 0.5, 0.5), "#6c757d")
        if code in ("B03", "B04"):
            k.add("Embankment", (-16, TOP + 1.5, 0), (10, 3, length), "#588157")
    for side in (-1, 1):
        far.shed(side, rng.uniform(-length / 4, length / 4), min(30, length * 0.6),
                 rng.choice(["#bc6c25", "#9c6644", "#6d597a", "#588157"]), x=22.0)


def harbour(code, length, rng, k, far):
    k.rails(length, wood="#5e4129")
    k.water(length, -1)
    k.side_ground(length, "#b7b7a4", 1)
    k.bollards(length, -1)
    if code in ("C02", "C03"):
        k.tunnel(-35, 35, face="#6c757d", hill="#9c6644", inside="#212529")
    elif code == "C01":  # the harbour gate the camera passes through
        for side in (-1, 1):
            k.add("GatePillar", (side * 9.2, TOP + 5.5, 0), (1.8, 11, 1.8), "#9c6644")
            k.add("GateLamp", (side * 9.2, TOP + 11.4, 0), (1.0, 0.8, 1.0), "#ffd166", "ball")
        k.add("GateLintel", (0, ROOF + 0.6, 0), (20.2, 1.2, 1.6), "#9c6644")
        k.add("GateSign", (0, ROOF - 0.4, -0.85), (8, 1.4, 0.1), "#023e8a")
        k.stack(1, -12, rng)
        k.stack(1, 12, rng)
    else:
        for z in range(int(-length / 2) + 5, int(length / 2) - 4, 8):
            if rng.random() < 0.75:
                k.stack(1, z, rng, rows=2)
        if code in ("C04", "C05", "C00"):
            k.crane(-1, rng.uniform(-8, 8), colour=rng.choice(["#ffb703", "#e63946"]))
        if code == "C05":
            k.add("Warehouse", (17, TOP + 5, 0), (8, 10, 36), "#577590")
            k.add("WarehouseRoof", (17, TOP + 10, 0), (8, 36, 3.2), "#43aa8b", "cylinder", rot=(90, 0, 0), sides=6)
    k.lamp(1, -length / 4)
    k.lamp(1, length / 4)
    if code not in ("C02", "C03"):
        for z in range(int(-length / 2) + 6, int(length / 2) - 6, 14):
            if rng.random() < 0.5:
                k.boat(-1, z, rng, x=rng.uniform(12, 15))
    far.ship(-1, rng.uniform(-length / 6, length / 6), min(30, length * 0.7),
             hull=rng.choice(["#c1121f", "#1d3557", "#2a9d8f"]))
    if code in ("C00", "C04"):
        far.lighthouse(-1, rng.uniform(-10, 10), x=46.0)
    far.add("WarehouseFar", (26, TOP + 6, 0), (10, 12, min(36, length * 0.8)), "#e9c46a")


FESTIVE = ["#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93", "#ff99c8", "#f72585"]


def bonus(code, length, rng, k, far):
    half = length / 2
    for z in range(int(-half) + 4, int(half), 10):
        for side in (-1, 1):
            if rng.random() < 0.8:
                k.cloud(side * rng.uniform(14, 24), TOP - rng.uniform(4, 12), z + rng.uniform(-3, 3), rng.uniform(3, 5))
    for side in (-1, 1):
        for z in (-half + 5, half - 5):
            cs = rng.sample(FESTIVE, 3)
            k.pillar(side * 8.8, z, cs)
    for i in range(3):
        k.balloon(rng.choice([-1, 1]) * rng.uniform(11, 16), TOP + rng.uniform(3, 9), rng.uniform(-half, half),
                  rng.choice(FESTIVE))
    if code in ("D00", "E00"):
        k.rainbow(half - 3)
    elif code in ("D02", "E02", "E03"):
        k.bunting(rng.choice([-8, 8]))
    for z in range(int(-half), int(half), 12):
        far.cloud(rng.choice([-1, 1]) * rng.uniform(30, 45), TOP - rng.uniform(10, 25), z, rng.uniform(6, 9))


# ==================================================================== barrier looks
DRESS = "Dress"  # looks named so are the script's; other looks of a barrier are kept


def dress_train(k, c, rng):
    """Windows, doors, a roof, bogies and a face with a windscreen on a train's collider."""
    (x, y, z), (w, h, length) = c["position"], c["scale"]
    bottom, top = y - h / 2, y + h / 2
    half = length / 2
    for side in (-1, 1):
        sx = x + side * (w / 2 + 0.02)
        k.add(DRESS + "Stripe", (sx, bottom + 1.3, z), (0.04, 0.35, length - 0.4), "#f8f9fa")
        n = max(1, int(length / 3.0))
        for i in range(n):
            wz = z - half + length * (i + 0.5) / n
            if i % 4 == 2:
                k.add(DRESS + "Door", (sx, bottom + 2.2, wz), (0.05, 3.0, 1.4), "#343a40")
            else:
                k.add(DRESS + "Window", (sx, top - 1.5, wz), (0.05, 1.3, 1.8), "#1b263b")
    k.add(DRESS + "Roof", (x, top, z), (w - 0.3, length - 0.2, 0.7), "#adb5bd", "cylinder",
          rot=(90, 0, 0), sides=8)
    for bz in (z - half + 2.5, z + half - 2.5):
        k.add(DRESS + "Bogie", (x, bottom + 0.35, bz), (w - 0.6, 0.7, 3.0), "#212529")
    fz = z - half - 0.03
    k.add(DRESS + "Windscreen", (x, top - 1.4, fz), (w - 0.9, 1.4, 0.06), "#1b263b")
    k.add(DRESS + "Bumper", (x, bottom + 0.5, fz), (w - 0.2, 0.5, 0.06), "#ffd60a")
    for lx in (-1.3, 1.3):
        k.add(DRESS + "Lamp", (x + lx, bottom + 1.2, fz), (0.5, 0.35, 0.06), "#fff3b0")


def dress_stripes(k, c, colour="#f8f9fa", count=3):
    """Hazard stripes across the face the runner meets (and the back)."""
    (x, y, z), (w, h, d) = c["position"], c["scale"]
    for face in (-1, 1):
        for i in range(count):
            sx = x - w / 2 + w * (i + 0.5) / count
            k.add(DRESS + "Stripe", (sx, y, z + face * (d / 2 + 0.02)), (w / count * 0.45, h * 0.9, 0.04), colour)


def dress_wall(k, c, rng):
    """A painted wall: a cap, and a bright mural patch on the face the runner meets."""
    (x, y, z), (w, h, d) = c["position"], c["scale"]
    k.add(DRESS + "Cap", (x, y + h / 2 + 0.1, z), (w + 0.2, 0.2, d + 0.2), "#d9d4cc")
    colours = rng.sample(["#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#f72585", "#ffffff"], 3)
    for i, colour in enumerate(colours):
        at = (x - 1.0 + i * 1.0, y - 0.6 + (i % 2) * 1.4, z - d / 2 - 0.02 - i * 0.005)
        if i == 1:  # a round patch: a disc turned to face the runner
            k.add(DRESS + "Paint", at, (1.5, 1, 1.5), colour, "disc", rot=(-90, 0, 0), sides=8)
        else:
            k.add(DRESS + "Paint", at, (1.6, 1.2, 0.04), colour)


def dress_cones(k, c):
    """Traffic cones along the slow-down strip."""
    (x, y, z), (w, h, d) = c["position"], c["scale"]
    for i in range(3):
        cx = x - w / 3 + i * w / 3
        k.add(DRESS + "Cone", (cx, y + h / 2 + 0.5, z), (0.8, 1.0, 0.8), "#ff7a1a", "cone", sides=8)
        k.add(DRESS + "ConeBand", (cx, y + h / 2 + 0.45, z), (0.56, 0.16, 0.56), "#ffffff", "cylinder", sides=8)


def dress_ballast(k, c):
    (x, y, z), (w, h, d) = c["position"], c["scale"]
    for i, (dx, dz, s) in enumerate(((-1.0, -0.3, 1.4), (0.6, 0.2, 1.6), (1.4, -0.4, 1.0), (-0.2, 0.5, 1.2))):
        k.add(DRESS + "Gravel", (x + dx, y + h / 2, z + dz), (s, s * 0.6, s), ["#8a817c", "#a39a8f"][i % 2], "ball")


def dress_panel(k, c):
    """Bright edges along a sky-road panel and a gold star line down the middle."""
    (x, y, z), (w, h, d) = c["position"], c["scale"]
    for side in (-1, 1):
        k.add(DRESS + "Edge", (x + side * (w / 2 - 0.2), y + h / 2 + 0.03, z), (0.4, 0.06, d), "#ffffff")
    for lane in (-2.5, 2.5):
        k.add(DRESS + "Dot", (x + lane, y + h / 2 + 0.01, z), (0.9, 1, 0.9), "#ffd60a", "disc", sides=5)


def dress_barrier(barrier, rng):
    k = Kit()
    name = barrier.get("name", "")
    for c in barrier["colliders"]:
        cb = {"position": c["position"], "scale": c["scale"]}
        sx, sy, sz = c["scale"]
        if "Train" in name and sz >= 10:
            dress_train(k, cb, rng)
        elif c.get("typeBarrier") == "slowSpeed" and "Ballast" in name:
            dress_ballast(k, cb)
        elif c.get("typeBarrier") == "slowSpeed" or "Cones" in name:
            dress_cones(k, cb)
        elif barrier.get("bonusRoadDown") is not None:
            dress_panel(k, cb)
        elif "Wall" in name and sy >= 5 and sz <= 2:
            dress_wall(k, cb, rng)
        elif sz <= 1.0 and sx <= 5 and not barrier.get("lightFence"):
            dress_stripes(k, cb, "#f8f9fa" if c.get("colour") != "#ffffff" else "#e63946")
    kept = [look for look in barrier.get("looks", []) if not look.get("name", "").startswith(DRESS)]
    looks = kept + k.boxes
    if looks:
        barrier["looks"] = looks
    else:
        barrier.pop("looks", None)


def dress_barriers(objects, rng):
    for o in objects:
        if o.get("kind") == "barrier":
            dress_barrier(o, rng)


SCENES = {"city": city, "railyard": railyard, "harbour": harbour, "bonus": bonus}
GROUND = {"city": "#7d7168", "railyard": "#8d7b68", "harbour": "#6b705c"}


def restyle_pickups(value):
    """Gives every modelled pickup kind its model; keeps the model's place."""
    if isinstance(value, dict):
        if "typeItem" in value and value["typeItem"] in MODELS:
            old = value["meshShow"]
            value["meshShow"] = {"name": old.get("name", "Mesh"), "position": old["position"],
                                 "parts": MODELS[value["typeItem"]]}
        for v in value.values():
            restyle_pickups(v)
    elif isinstance(value, list):
        for v in value:
            restyle_pickups(v)


def build(scene, segment):
    rng = random.Random(segment["code"])
    k, far = Kit(), Kit()
    SCENES[scene](segment["code"], float(segment["length"]), rng, k, far)
    segment["scenery"] = k.boxes
    if far.boxes:
        segment["twoSide"] = far.boxes
    else:
        segment.pop("twoSide", None)
    if scene in GROUND:
        for g in segment["ground"]:
            g["colour"] = GROUND[scene]
    for key in ("displays", "insteads"):
        restyle_pickups(segment.get(key, []))
        dress_barriers(segment.get(key, []), rng)


def write(path, data):
    """One segment per block, one box per line: readable diffs, small files."""
    out = ["{"]
    if "comment" in data:
        out.append('  "comment": %s,' % json.dumps(data["comment"]))
    out.append('  "segments": [')
    for i, seg in enumerate(data["segments"]):
        lines = ["    {"]
        keys = list(seg.keys())
        for j, key in enumerate(keys):
            v = seg[key]
            comma = "," if j + 1 < len(keys) else ""
            if isinstance(v, list) and v and isinstance(v[0], dict):
                lines.append('      %s: [' % json.dumps(key))
                lines.append(",\n".join("        " + json.dumps(x) for x in v))
                lines.append("      ]" + comma)
            else:
                lines.append("      %s: %s%s" % (json.dumps(key), json.dumps(v), comma))
        lines.append("    }" + ("," if i + 1 < len(data["segments"]) else ""))
        out.extend(lines)
    out.append("  ]")
    out.append("}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    """Writes the files; with --check only tells whether they are what the script writes."""
    check = "--check" in argv
    stale = []
    for scene in SCENES:
        path = os.path.join(ROOT, scene + ".json")
        with open(path) as f:
            data = json.load(f)
        before = json.dumps(data, sort_keys=True)
        for segment in data["segments"]:
            build(scene, segment)
        if check:
            if json.dumps(data, sort_keys=True) != before:
                stale.append(path)
            continue
        write(path, data)
        n = sum(len(s["scenery"]) + len(s.get("twoSide", [])) for s in data["segments"])
        print("%s: %d segments, %d scenery boxes" % (path, len(data["segments"]), n))
    for path in stale:
        print("%s: differs from what scripts/make_track.py writes" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
