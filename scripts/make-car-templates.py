#!/usr/bin/env python3
"""Writes the car templates assets/Prefabs/Vehicles/<key>_Prefab.prefab.

Each car is described below by its measures; the script turns them into the
low-poly body (one mesh for hull, cabin and load, a convex collider of its
corners), the wheels (prisms whose axle runs along x, so the car's roll turns
them about their own x), lamps and bumpers as small parts, the smoke anchor
on the bonnet and, for the vans and trucks that carry troops, a "Spawners"
holder. Run it again after changing a measure; the files are what the game
reads.

Frame: the root stands on the ground under the middle of the wheelbase, +z
forward. The body (child 0, named after the key) has its pivot at its lowest
point, the ground clearance above the root; its children are placed in its
own frame.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Prefabs", "Vehicles")


def car(key, what, length, width, height, clearance, radius, tread, axles, paint, boxes, extras=(), spawner=None):
    return dict(key=key, what=what, length=length, width=width, height=height, clearance=clearance, radius=radius,
                tread=tread, axles=axles, paint=paint, boxes=boxes, extras=extras, spawner=spawner)


# boxes: (z from, z to, y from, y to, width share) in metres from the body's pivot; axles: z of each axle, front first.
SALOON = [(-2.1, 2.1, 0.0, 0.55, 1.0), (-1.25, 0.8, 0.55, 1.15, 0.9)]
CARS = [
    car("TrafficSedan", "a four-door saloon", 4.2, 1.8, 1.45, 0.3, 0.33, 0.22, [1.3, -1.3], "#7d8a96", SALOON),
    car("TrafficSportsCar", "a low two-seater", 4.3, 1.85, 1.25, 0.22, 0.33, 0.26, [1.35, -1.3], "#c8282d",
        [(-2.15, 2.15, 0.0, 0.5, 1.0), (-1.2, 0.55, 0.5, 1.03, 0.84)]),
    car("TrafficHatchback", "a small hatchback", 3.9, 1.75, 1.5, 0.3, 0.31, 0.2, [1.2, -1.2], "#3f8f7a",
        [(-1.95, 1.95, 0.0, 0.55, 1.0), (-1.85, 0.7, 0.55, 1.2, 0.9)]),
    car("TrafficPolice", "a police saloon with its light bar", 4.2, 1.8, 1.45, 0.3, 0.33, 0.22, [1.3, -1.3], "#eeeeea",
        SALOON,
        extras=[("LightBarRed", (-0.3, 1.23, -0.1), (0.55, 0.12, 0.28), "#e02020"),
                ("LightBarBlue", (0.3, 1.23, -0.1), (0.55, 0.12, 0.28), "#2050e0"),
                ("DoorStripe", (0.0, 0.32, 0.0), (1.82, 0.18, 2.4), "#1d1f24")]),
    car("TrafficTaxi", "a yellow taxi with its roof sign", 4.2, 1.8, 1.45, 0.3, 0.33, 0.22, [1.3, -1.3], "#f0c020",
        SALOON, extras=[("RoofSign", (0.0, 1.24, -0.2), (0.7, 0.18, 0.3), "#fff6d0"),
                        ("Checks", (0.0, 0.42, 0.0), (1.82, 0.1, 2.6), "#1d1f24")]),
    car("Limousine", "a long black limousine", 6.5, 1.9, 1.45, 0.28, 0.34, 0.22, [2.3, -2.3], "#15161a",
        [(-3.25, 3.25, 0.0, 0.55, 1.0), (-2.6, 1.5, 0.55, 1.17, 0.9)]),
    car("TrafficVan", "a panel van", 5.2, 2.0, 2.2, 0.3, 0.36, 0.24, [1.75, -1.7], "#dcdcd6",
        [(-2.6, 2.6, 0.0, 0.6, 1.0), (-2.6, 1.55, 0.6, 1.9, 0.98), (1.55, 2.2, 0.6, 1.25, 0.95)]),
    car("Van", "a dark panel van", 5.2, 2.0, 2.2, 0.3, 0.36, 0.24, [1.75, -1.7], "#4a4f57",
        [(-2.6, 2.6, 0.0, 0.6, 1.0), (-2.6, 1.55, 0.6, 1.9, 0.98), (1.55, 2.2, 0.6, 1.25, 0.95)]),
    car("SwatVan", "an armoured police van that unloads a squad", 6.0, 2.2, 2.5, 0.35, 0.4, 0.28, [2.0, -1.95],
        "#22304a", [(-3.0, 3.0, 0.0, 0.65, 1.0), (-3.0, 1.8, 0.65, 2.15, 0.98), (1.8, 2.55, 0.65, 1.4, 0.95)],
        extras=[("LightBarBlue", (0.0, 2.2, 1.5), (1.0, 0.12, 0.25), "#2050e0")], spawner=("SwatVanSquad", -3.8)),
    car("TrafficDeliveryTruck", "a box truck on six wheels", 7.5, 2.4, 3.2, 0.4, 0.48, 0.3, [2.6, -1.6, -2.75],
        "#e8e4da", [(-3.75, 3.75, 0.0, 0.6, 1.0), (-3.75, 1.7, 0.6, 2.8, 1.0), (1.95, 3.65, 0.6, 1.9, 0.95)]),
    car("TrafficTruck", "a flatbed lorry on six wheels", 8.5, 2.5, 3.4, 0.42, 0.5, 0.32, [3.0, -1.9, -3.1],
        "#2f6fb0", [(-4.25, 4.25, 0.0, 0.6, 1.0), (2.1, 4.15, 0.6, 2.95, 0.96), (-4.25, 1.9, 0.6, 1.5, 1.0)]),
    car("TrafficBus", "a city bus on six wheels", 12.0, 2.55, 3.2, 0.35, 0.5, 0.3, [4.4, -3.3, -4.6], "#c8402f",
        [(-6.0, 6.0, 0.0, 0.7, 1.0), (-6.0, 6.0, 0.7, 2.85, 0.99)]),
    car("TrafficSchoolBus", "a yellow school bus on six wheels", 10.0, 2.5, 3.1, 0.38, 0.5, 0.3, [3.4, -2.6, -3.9],
        "#f2b51c", [(-5.0, 5.0, 0.0, 0.7, 1.0), (-5.0, 3.8, 0.7, 2.72, 0.99), (3.8, 5.0, 0.7, 1.55, 0.95)]),
    car("ArmyTruck", "an open army lorry on six wheels", 8.0, 2.5, 3.0, 0.45, 0.52, 0.34, [2.8, -1.8, -3.0], "#4f5a3a",
        [(-4.0, 4.0, 0.0, 0.65, 1.0), (2.0, 3.95, 0.65, 2.55, 0.96), (-4.0, 1.9, 0.65, 1.55, 1.0)]),
    car("ArmyTruckCloth", "an army lorry under a canvas cover that unloads a squad", 8.0, 2.5, 3.3, 0.45, 0.52,
        0.34, [2.8, -1.8, -3.0], "#4f5a3a",
        [(-4.0, 4.0, 0.0, 0.65, 1.0), (2.0, 3.95, 0.65, 2.55, 0.96), (-4.0, 1.9, 0.65, 2.85, 1.0)],
        extras=[("Canvas", (0.0, 2.6, -1.05), (2.45, 0.5, 5.8), "#6b6a48")], spawner=("TruckSquad", -4.8)),
    car("TrafficTruckTrailer", "an articulated lorry with a box trailer on ten wheels", 16.5, 2.55, 3.9, 0.45, 0.52,
        0.34, [6.9, 4.0, 2.8, -5.6, -6.8], "#b8bcc2",
        [(-8.25, 8.25, 0.0, 0.55, 1.0), (5.5, 8.2, 0.55, 2.95, 0.96), (-8.25, 4.9, 0.9, 3.45, 1.0)]),
    car("TrafficTruckGasTrailer", "an articulated lorry with a gas tank on ten wheels", 16.5, 2.55, 3.6, 0.45,
        0.52, 0.34, [6.9, 4.0, 2.8, -5.6, -6.8], "#d9dcdf",
        [(-8.25, 8.25, 0.0, 0.55, 1.0), (5.5, 8.2, 0.55, 2.95, 0.96), (-8.0, 4.7, 0.85, 3.15, 0.92)],
        extras=[("HazardPlate", (0.0, 2.0, -8.02), (0.6, 0.4, 0.05), "#f08020")]),
]


def fmt(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class MeshText:
    """Corners and clockwise-from-outside triangles of convex pieces."""

    def __init__(self):
        self.corners, self.triangles = [], []

    def corner(self, p):
        p = tuple(round(c, 3) for c in p)
        if p not in self.corners:
            self.corners.append(p)
        return self.corners.index(p)

    def face(self, points, centre):
        a, b, c = points[0], points[1], points[2]
        u = [b[i] - a[i] for i in range(3)]
        w = [c[i] - a[i] for i in range(3)]
        n = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
        mid = [sum(p[i] for p in points) / len(points) - centre[i] for i in range(3)]
        if sum(n[i] * mid[i] for i in range(3)) < 0:
            points = list(reversed(points))
        ids = [self.corner(p) for p in points]
        for k in range(1, len(ids) - 1):
            self.triangles += [ids[0], ids[k], ids[k + 1]]

    def box(self, x0, x1, y0, y1, z0, z1):
        centre = ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)
        c = lambda x, y, z: (x, y, z)
        self.face([c(x0, y1, z0), c(x1, y1, z0), c(x1, y1, z1), c(x0, y1, z1)], centre)
        self.face([c(x0, y0, z0), c(x1, y0, z0), c(x1, y0, z1), c(x0, y0, z1)], centre)
        self.face([c(x0, y0, z1), c(x1, y0, z1), c(x1, y1, z1), c(x0, y1, z1)], centre)
        self.face([c(x0, y0, z0), c(x1, y0, z0), c(x1, y1, z0), c(x0, y1, z0)], centre)
        self.face([c(x1, y0, z0), c(x1, y0, z1), c(x1, y1, z1), c(x1, y1, z0)], centre)
        self.face([c(x0, y0, z0), c(x0, y0, z1), c(x0, y1, z1), c(x0, y1, z0)], centre)

    def wheel(self, radius, tread, sides=10):
        ring = [(radius * math.cos(2 * math.pi * k / sides), radius * math.sin(2 * math.pi * k / sides))
                for k in range(sides)]
        h = tread / 2
        for k in range(sides):
            (y0, z0), (y1, z1) = ring[k], ring[(k + 1) % sides]
            self.face([(-h, y0, z0), (-h, y1, z1), (h, y1, z1), (h, y0, z0)], (0, 0, 0))
        self.face([(h, y, z) for y, z in ring], (0, 0, 0))
        self.face([(-h, y, z) for y, z in ring], (0, 0, 0))

    def lists(self):
        vertices = ", ".join(fmt(v) for p in self.corners for v in p)
        return f"[{vertices}]", "[" + ", ".join(str(i) for i in self.triangles) + "]"


def part(name, position, scale, colour, indent):
    pad = " " * indent
    x, y, z = position
    sx, sy, sz = scale
    return (f"{pad}object {name} {{\n{pad}  position = {fmt(x)} {fmt(y)} {fmt(z)}; scale = {fmt(sx)} {fmt(sy)} {fmt(sz)}\n"
            f"{pad}  MeshFilter {{ mesh = Box }}; MeshRenderer {{ color = {colour} }}\n{pad}}}\n")


def template(c):
    key, w, c0, r = c["key"], c["width"], c["clearance"], c["radius"]
    body = MeshText()
    for z0, z1, y0, y1, share in c["boxes"]:
        body.box(-w * share / 2, w * share / 2, y0, y1, z0, z1)
    vertices, triangles = body.lists()
    collider = ", ".join(fmt(v) for p in body.corners for v in p)
    wheel = MeshText()
    wheel.wheel(r, c["tread"])
    wheel_vertices, wheel_triangles = wheel.lists()
    front, rear = c["length"] / 2, -c["length"] / 2
    hull_top = c["boxes"][0][3]
    lines = [f"// {key}: {c['what']}, {fmt(c['length'])} m long, {fmt(w)} m wide, {fmt(c['height'])} m tall, on "
             f"{2 * len(c['axles'])} wheels.",
             "// Written by scripts/make-car-templates.py: change the measures there.",
             f"object {key}_Prefab {{",
             f"  object {key} {{",
             f"    position = 0 {fmt(c0)} 0",
             f"    MeshFilter {{\n      vertices = {vertices}\n      triangles = {triangles}\n    }}",
             f"    MeshRenderer {{ color = {c['paint']} }}",
             f"    MeshCollider {{ convex = true; vertices = [{collider}] }}"]
    x = w / 2 - c["tread"] / 2 - 0.02
    names = ["WheelLF", "WheelRF"] + [f"Wheel{side}B{k}" for k in range(1, len(c["axles"])) for side in ("L", "R")]
    places = [(-x, c["axles"][0]), (x, c["axles"][0])]
    for z in c["axles"][1:]:
        places += [(-x, z), (x, z)]
    for name, (wx, wz) in zip(names, places):
        lines.append(f"    object {key}{name} {{\n      position = {fmt(wx)} {fmt(r - c0)} {fmt(wz)}\n"
                     f"      MeshFilter {{\n        vertices = {wheel_vertices}\n        triangles = {wheel_triangles}\n"
                     f"      }}\n      MeshRenderer {{ color = #1b1c1e }}\n    }}")
    lamp_y = hull_top * 0.65
    pieces = [("HeadlightL", (-w * 0.32, lamp_y, front + 0.01), (0.34, 0.14, 0.04), "#fff4cc"),
              ("HeadlightR", (w * 0.32, lamp_y, front + 0.01), (0.34, 0.14, 0.04), "#fff4cc"),
              ("TaillightL", (-w * 0.34, lamp_y, rear - 0.01), (0.3, 0.13, 0.04), "#c01818"),
              ("TaillightR", (w * 0.34, lamp_y, rear - 0.01), (0.3, 0.13, 0.04), "#c01818"),
              ("BumperFront", (0.0, 0.12, front + 0.04), (w * 0.98, 0.2, 0.12), "#2a2b2e"),
              ("BumperRear", (0.0, 0.12, rear - 0.04), (w * 0.98, 0.2, 0.12), "#2a2b2e")]
    pieces += list(c["extras"])
    for name, position, scale, colour in pieces:
        lines.append(part(key + name, position, scale, colour, 4).rstrip("\n"))
    lines.append(f"    object {key}Smoke {{ position = 0 {fmt(hull_top)} {fmt(front - 0.9)} }}")
    lines.append("  }")
    if c["spawner"]:
        name, z = c["spawner"]
        lines.append("  // The squad it carries gets out behind it while the hero is near.")
        lines.append(f"  object Spawners {{\n    object {name}1 {{ position = 0 0.5 {fmt(z)}; Spawner {{ spawner = {name} }} }}\n  }}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for c in CARS:
        with open(os.path.join(OUT, c["key"] + "_Prefab.prefab"), "w") as out:
            out.write(template(c))
    print(f"{len(CARS)} car templates in {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
