#!/usr/bin/env python3
"""Draws the sample fill's pictures and packs its game packages.

Writes, for every add-on folder below samples/fill/АДДОНЫ, its icon.png, its screenshots in СКР/ and its
package files, and for every category below samples/fill/КАТЕГОРИИ its icon.png. The texts (ОПИСАНИЕ.txt,
ВЕРСИИ.txt, КАТЕГОРИИ.txt, ЛОКАЛИЗАЦИЯ.txt) are authored by hand and left alone.

Pictures are small pixel-art scenes (drawn at a third of their size and scaled up), so they stay crisp and
compress well. Everything is seeded, so a re-run writes the same bytes. Standard library only.

Usage: samples/make_sample_art.py [FILL_DIR]   (default: the fill beside this script)
"""

import json
import math
import os
import random
import struct
import sys
import uuid
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ZIP_TIME = (2024, 5, 1, 12, 0, 0)
UUID_ROOT = uuid.UUID("6f1b3c2e-0d4a-4f7e-9a51-3c8e2b7d9f10")

# Add-on folder: (theme colour, top pattern of the block, screenshots, biome, time of day, packages).
# A package is (file name, kind, pack name); kinds are "resources", "data" and "world_template".
ADDONS = {
    "1": ((196, 132, 84), "planks", 4, "meadow", "day",
          [("cozy_furniture.mcpack", "data", "Cozy Furniture")]),
    "2": ((220, 60, 60), "stripes", 3, "desert", "day",
          [("street_racers.mcpack", "data", "Street Racers")]),
    "3": ((90, 170, 220), "scales", 5, "snow", "dusk",
          [("dragons_behavior.mcpack", "data", "Dragons of the North"),
           ("dragons_resources.mcpack", "resources", "Dragons of the North Resources")]),
    "4": ((240, 200, 90), "tiles", 2, "meadow", "day",
          [("chef_kitchen.mcpack", "data", "Chef's Kitchen")]),
    "5": ((160, 90, 230), "gem", 3, "forest", "night",
          [("elemental_swords.mcpack.zip", "data", "Elemental Swords")]),
    "6": ((60, 190, 150), "grass", 4, "ocean", "day",
          [("survival_island.mcworld", "world_template", "Survival Island")]),
    "7": ((120, 130, 160), "soft", 3, "forest", "dusk",
          [("soft_shadows.mcpack", "resources", "Soft Shadows")]),
    "8": ((250, 150, 170), "paw", 3, "meadow", "day",
          [("pet_friends.mcpack", "data", "Pet Friends")]),
    "9": ((110, 110, 120), "rails", 4, "desert", "dusk",
          [("railway_plus.mcpack", "data", "Railway Plus")]),
    "10": ((230, 140, 40), "cross", 2, "forest", "day",
           [("master_tools.mcpack", "data", "Master Tools")]),
    "11": ((150, 150, 140), "bricks", 5, "snow", "night",
           [("cliff_castle.mcworld", "world_template", "Cliff Castle")]),
    "12": ((70, 160, 70), "leaves", 3, "forest", "day",
           [("pixel_forest.mcpack", "resources", "Pixel Forest")]),
    "13": ((60, 110, 200), "rotor", 3, "ocean", "dusk",
           [("helicopters.mcpack", "data", "Helicopters")]),
    "14": ((110, 160, 60), "cracks", 4, "meadow", "night",
           [("zombie_outbreak.mcpack", "data", "Zombie Outbreak")]),
    "15": ((250, 120, 90), "flower", 2, "meadow", "day",
           [("garden_decor.mcpack", "data", "Garden Decor")]),
    "16": ((170, 120, 70), "arrow", 3, "forest", "dusk",
           [("bows_and_crossbows.mcpack", "data", "Bows and Crossbows")]),
    "17": ((80, 200, 230), "steps", 3, "snow", "day",
           [("parkour_tower.mcworld", "world_template", "Parkour Tower")]),
    "18": ((240, 80, 200), "dots", 2, "desert", "day",
           [("vivid_blocks.mcpack", "resources", "Vivid Blocks")]),
}

# Category folder: (colour, pattern).
CATEGORIES = {
    "1": ((196, 132, 84), "planks"),
    "2": ((220, 60, 60), "stripes"),
    "3": ((110, 160, 60), "scales"),
    "4": ((160, 90, 230), "cross"),
    "5": ((60, 190, 150), "grass"),
    "6": ((240, 80, 200), "dots"),
}

SKIES = {
    "day": ((88, 156, 232), (196, 228, 252)),
    "dusk": ((64, 58, 132), (250, 168, 108)),
    "night": ((8, 12, 36), (38, 52, 96)),
}

BIOMES = {
    "meadow": {"top": (104, 176, 72), "soil": (134, 96, 62), "tree": (52, 128, 56), "water": None},
    "forest": {"top": (72, 140, 60), "soil": (120, 86, 56), "tree": (34, 100, 44), "water": None},
    "desert": {"top": (232, 212, 150), "soil": (210, 180, 120), "tree": None, "water": None},
    "snow": {"top": (240, 246, 252), "soil": (130, 120, 120), "tree": (40, 96, 80), "water": None},
    "ocean": {"top": (226, 208, 146), "soil": (200, 170, 110), "tree": (52, 140, 60), "water": (52, 120, 200)},
}


# ---------------------------------------------------------------- drawing


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def shade(colour, factor):
    return tuple(clamp(c * factor) for c in colour)


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """RGB pixels, or RGBA with `alpha`; colours are given as RGB and drawn opaque."""

    def __init__(self, width, height, colour=(0, 0, 0), alpha=False):
        self.width, self.height = width, height
        self.channels = 4 if alpha else 3
        start = list(colour) + ([255] if alpha else [])
        self.pixels = [start * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            n = self.channels
            self.pixels[y][n * x:n * x + n] = list(colour[:3]) + ([255] if n == 4 else [])

    def clear(self, x, y):
        """Makes a pixel fully transparent (RGBA canvases only)."""
        self.pixels[y][4 * x:4 * x + 4] = [0, 0, 0, 0]

    def get(self, x, y):
        n = self.channels
        return tuple(self.pixels[y][n * x:n * x + 3])

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.put(x, y, mix(self.get(x, y), colour, alpha))

    def rect(self, x0, y0, w, h, colour):
        for y in range(max(y0, 0), min(y0 + h, self.height)):
            for x in range(max(x0, 0), min(x0 + w, self.width)):
                self.put(x, y, colour)

    def scaled(self, factor):
        big = Canvas(self.width * factor, self.height * factor, alpha=self.channels == 4)
        n = self.channels
        for y in range(self.height):
            row = []
            src = self.pixels[y]
            for x in range(self.width):
                row.extend(src[n * x:n * x + n] * factor)
            for k in range(factor):
                big.pixels[y * factor + k] = list(row)
        return big

    def png(self):
        raw = bytearray()
        previous = None
        for row in self.pixels:
            data = bytes(row)
            if previous == data:
                raw.append(2)  # "up" filter: a repeated row becomes zeros
                raw.extend(bytes(len(data)))
            else:
                raw.append(1)  # "sub" filter: runs of one colour become zeros
                line = bytearray(data)
                n = self.channels
                for i in range(len(data) - 1, n - 1, -1):
                    line[i] = (data[i] - data[i - n]) & 0xFF
                raw.extend(line)
            previous = data

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6 if self.channels == 4 else 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def pattern_colour(pattern, colour, u, v, size):
    """The colour of the block's top face at (u, v) in [0, size): a small texture per pattern."""
    light, dark = shade(colour, 1.18), shade(colour, 0.82)
    cu, cv = u - size / 2 + 0.5, v - size / 2 + 0.5
    if pattern == "planks":
        return dark if v % 3 == 0 or (u + (v // 3) * 2) % 6 == 0 else colour
    if pattern == "stripes":
        return (245, 245, 245) if (u + v) % 6 < 2 else colour
    if pattern == "scales":
        return light if (u + (v % 2) * 2) % 4 == 0 else colour
    if pattern == "tiles":
        return (250, 250, 245) if (u // 3 + v // 3) % 2 == 0 else colour
    if pattern == "gem":
        return (250, 250, 255) if abs(cu) + abs(cv) < size * 0.28 else light if abs(cu) + abs(cv) < size * 0.42 else colour
    if pattern == "grass":
        return shade((104, 176, 72), 1.1) if (u * 7 + v * 3) % 5 == 0 else (104, 176, 72)
    if pattern == "soft":
        return mix(colour, (255, 255, 255), 0.5 * (1 - (cu * cu + cv * cv) / (size * size * 0.5)))
    if pattern == "paw":
        return (250, 250, 250) if (cu * cu + (cv - 1) ** 2 < 5 or any((cu - a) ** 2 + (cv + 2.5) ** 2 < 1.3 for a in (-2.5, 0, 2.5))) else colour
    if pattern == "rails":
        return (90, 70, 50) if v % 3 == 0 else (200, 200, 210) if u in (size // 3, 2 * size // 3) else colour
    if pattern == "cross":
        return (250, 250, 250) if abs(cu) < 1 or abs(cv) < 1 else colour
    if pattern == "bricks":
        return dark if v % 3 == 0 or (u + (v // 3 % 2) * 3) % 6 == 0 else colour
    if pattern == "leaves":
        return light if (u * 5 + v * 7) % 4 == 0 else dark if (u * 3 + v) % 7 == 0 else colour
    if pattern == "rotor":
        return (40, 40, 50) if abs(cu - cv) < 0.8 or abs(cu + cv) < 0.8 else colour
    if pattern == "cracks":
        return dark if (u == v or u == size - 1 - v // 2) else colour
    if pattern == "flower":
        r = cu * cu + cv * cv
        return (255, 230, 80) if r < 2 else (255, 255, 255) if r < 9 and (abs(cu) < 1 or abs(cv) < 1 or abs(abs(cu) - abs(cv)) < 1) else colour
    if pattern == "arrow":
        return (250, 250, 250) if abs(cu + cv) < 0.8 or (cu > 1 and cv < -1 and (cu < 3 or cv > -3)) else colour
    if pattern == "steps":
        return light if (u // 3) > (v // 3) else colour
    if pattern == "dots":
        return (255, 255, 255) if (u % 4 == 1 and v % 4 == 1) else colour
    return colour


def iso_block(canvas, cx, top, size, colour, pattern):
    """A 2:1 isometric cube whose top corner is at (cx, top); it is 4*size wide and 4*size tall."""
    w, h, v = 2 * size, size, 2 * size  # half width and half height of the top face, height of the sides
    edge_light, edge_dark = shade(colour, 1.3), shade(colour, 0.35)
    for y in range(top, top + 2 * h + v + 1):
        for x in range(cx - w, cx + w + 1):
            dx, dy = x - cx, y - top
            a = dy / (2 * h) + dx / (2 * w)
            b = dy / (2 * h) - dx / (2 * w)
            if 0 <= a < 1 and 0 <= b < 1:
                c = pattern_colour(pattern, colour, int(a * size), int(b * size), size)
                if a < 0.5 / size or b < 0.5 / size:
                    c = mix(c, edge_light, 0.5)
                canvas.put(x, y, c)
                continue
            upper = top + 2 * h - abs(dx) * h / w  # the top face's lower edge above this column
            if upper <= y < upper + v and -w <= dx < w:
                left = dx < 0
                c = shade(colour, 0.78 if left else 0.56)
                if (y - int(upper)) % 4 == 3:
                    c = shade(c, 0.93)
                if y >= upper + v - 1 or dx == -w or dx == w - 1 or dx in (-1, 0):
                    c = mix(c, edge_dark, 0.45)
                canvas.put(x, y, c)


def draw_icon(colour, pattern, seed, stack=1):
    random.seed(seed)
    small = Canvas(32, 32, (0, 0, 0), alpha=True)
    top, bottom = shade(colour, 1.25), shade(colour, 0.55)
    for y in range(32):
        row_colour = mix(top, bottom, y / 31)
        for x in range(32):
            # Rounded corners: leave a soft dark margin outside the rounded square.
            cx, cy = min(x, 31 - x), min(y, 31 - y)
            if cx < 4 and cy < 4 and (4 - cx) ** 2 + (4 - cy) ** 2 > 17:
                small.clear(x, y)
            else:
                glow = max(0.0, 1 - ((x - 16) ** 2 + (y - 13) ** 2) / 260)
                small.put(x, y, mix(row_colour, (255, 255, 255), 0.35 * glow))
    if stack == 1:
        iso_block(small, 16, 4, 6, colour, pattern)
    else:
        iso_block(small, 10, 12, 4, shade(colour, 0.9), pattern)
        iso_block(small, 22, 12, 4, shade(colour, 1.1), pattern)
        iso_block(small, 16, 4, 4, colour, pattern)
    return small.scaled(4)


def terrain_heights(width, rng, base, roughness):
    phases = [rng.uniform(0, 6.28) for _ in range(3)]
    heights = []
    for x in range(0, width, 3):
        h = base + roughness * (math.sin(x / 23 + phases[0]) * 4 + math.sin(x / 9 + phases[1]) * 2 + math.sin(x / 41 + phases[2]) * 5)
        h = int(h / 3) * 3
        heights.extend([h] * 3)
    return heights[:width]


def draw_screenshot(colour, pattern, biome_name, time, seed):
    rng = random.Random(seed)
    width, height = 160, 90
    canvas = Canvas(width, height)
    biome = BIOMES[biome_name]
    sky_top, sky_bottom = SKIES[time]
    for y in range(height):
        c = mix(sky_top, sky_bottom, min(1.0, y / 60))
        canvas.rect(0, y, width, 1, c)

    if time == "night":
        for _ in range(45):
            canvas.put(rng.randrange(width), rng.randrange(50), mix((255, 255, 230), sky_top, rng.uniform(0, 0.5)))
        mx, my = rng.randrange(20, 140), rng.randrange(8, 20)
        for y in range(-5, 6):
            for x in range(-5, 6):
                if x * x + y * y <= 25 and (x - 2) ** 2 + (y + 1) ** 2 > 12:
                    canvas.put(mx + x, my + y, (236, 236, 210))
    else:
        sx, sy = rng.randrange(20, 140), rng.randrange(8, 22 if time == "day" else 40)
        sun = (255, 244, 170) if time == "day" else (255, 170, 90)
        for y in range(-9, 10):
            for x in range(-9, 10):
                d = x * x + y * y
                if d <= 25:
                    canvas.put(sx + x, sy + y, sun)
                elif d <= 81:
                    canvas.blend(sx + x, sy + y, sun, 0.25)
        for _ in range(rng.randrange(2, 5)):
            cx, cy, cw = rng.randrange(-10, width), rng.randrange(6, 30), rng.randrange(14, 30)
            cloud = (250, 250, 255) if time == "day" else (250, 200, 190)
            for k in range(3):
                canvas_alpha = 0.85 if time == "day" else 0.6
                for y in range(cy + 2 * k - 3, cy + 3):
                    for x in range(cx + 3 * k, cx + cw - 3 * k):
                        canvas.blend(x, y, cloud, canvas_alpha)

    # Far hills in the haze, then the ground in blocks.
    far = terrain_heights(width, rng, 52, 1.0)
    haze = mix(sky_bottom, biome["tree"] or biome["soil"], 0.35)
    for x in range(width):
        canvas.rect(x, far[x] - 8, 1, height, haze)
    ground = terrain_heights(width, rng, 66, 0.8)
    water = biome["water"]
    sea = 69
    for x in range(width):
        top = ground[x]
        for y in range(top, height):
            depth = y - top
            bx, by = x // 3, y // 3
            jitter = 0.92 + ((bx * 73 + by * 151) % 7) * 0.025
            if depth < 3:
                c = biome["top"]
            elif depth < 12:
                c = biome["soil"]
            else:
                c = (124, 124, 130)
            if depth < 3 and y % 3 == 2 and biome_name not in ("desert", "ocean", "snow"):
                c = shade(biome["top"], 0.85)
            canvas.put(x, y, shade(c, jitter))
        if water and top > sea:
            for y in range(sea, top):
                canvas.put(x, y, shade(water, 1.05 if y == sea else 0.95 - (y - sea) * 0.02))

    # Trees.
    if biome["tree"]:
        for _ in range(rng.randrange(3, 7)):
            x = rng.randrange(4, width - 4)
            base = ground[x]
            if water and base > sea:
                continue
            trunk = rng.randrange(6, 10)
            canvas.rect(x, base - trunk, 2, trunk, (104, 70, 44))
            leaves = biome["tree"]
            r = rng.randrange(3, 5)
            for y in range(-r, r + 1):
                for dx in range(-r - 1, r + 3):
                    if abs(y) + abs(dx - 0.5) * 0.8 <= r + 1:
                        canvas.put(x + dx, base - trunk + y - 1, shade(leaves, 1.15 if y < 0 and dx < 1 else 0.9))
            if biome_name == "snow":
                canvas.rect(x - r + 1, base - trunk - r - 1, 2 * r, 1, (245, 248, 252))

    # The add-on's own blocks on the ground: one, a tower, a pair, or a pair with one on top.
    size = rng.choice((4, 5, 6))
    place = rng.randrange(30, 130)
    floor = max(ground[place - 2 * size:place + 2 * size])
    layout = rng.choice(([(0, 0)], [(0, 0), (0, 1)], [(-1, 0), (1, 0)], [(-1, 0), (1, 0), (-1, 1)]))
    for column, level in sorted(layout, key=lambda b: (b[1], b[0])):
        iso_block(canvas, place + column * 2 * size, floor - 4 * size - level * 2 * size + 1, size, colour, pattern)

    if time == "night":
        for y in range(height):
            for x in range(width):
                r, g, b = canvas.get(x, y)
                if y > 40:
                    canvas.put(x, y, (int(r * 0.55), int(g * 0.6), int(b * 0.8)))
    return canvas.scaled(3)


# ---------------------------------------------------------------- packages


def pack_uuid(*parts):
    return str(uuid.uuid5(UUID_ROOT, "/".join(parts)))


def manifest(name, description, kind, folder, file_name, depends_on=None):
    header = {
        "name": name,
        "description": description,
        "uuid": pack_uuid(folder, file_name, "header"),
        "version": [1, 0, 0],
        "min_engine_version": [1, 20, 0],
    }
    modules = [{"type": kind, "uuid": pack_uuid(folder, file_name, "module"), "version": [1, 0, 0]}]
    data = {"format_version": 2, "header": header, "modules": modules}
    if depends_on:
        data["dependencies"] = [{"uuid": depends_on, "version": [1, 0, 0]}]
    return json.dumps(data, indent=2, ensure_ascii=False) + "\n"


def write_zip(path, entries):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)


def write_packages(folder_path, folder, packages, icon_png):
    resource_uuid = None
    for file_name, kind, name in packages:
        if kind == "resources":
            resource_uuid = pack_uuid(folder, file_name, "header")
    for file_name, kind, name in packages:
        stored = file_name[:-4] if file_name.endswith(".zip") else file_name
        # A fill may still hold the zip an author downloaded, or the package the converter renamed from it.
        for existing in (file_name, stored):
            if os.path.exists(os.path.join(folder_path, existing)):
                os.remove(os.path.join(folder_path, existing))
        description = "Sample content of the add-on catalogue"
        depends = resource_uuid if kind == "data" and resource_uuid else None
        entries = [("manifest.json", manifest(name, description, kind, folder, stored, depends))]
        if kind == "world_template":
            # A world is read by its level.dat: the storage version, the length, then an empty NBT compound.
            nbt = bytes([0x0A, 0x00, 0x00, 0x00])
            entries.append(("level.dat", struct.pack("<ii", 10, len(nbt)) + nbt))
            entries.append(("levelname.txt", name + "\n"))
            entries.append(("world_icon.png", icon_png))
        else:
            entries.append(("pack_icon.png", icon_png))
            lang = "pack.name=%s\npack.description=%s\n" % (name, description)
            entries.append(("texts/en_US.lang", lang))
        write_zip(os.path.join(folder_path, file_name), entries)


# ---------------------------------------------------------------- main


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    fill = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fill")
    addons = os.path.join(fill, "АДДОНЫ")
    categories = os.path.join(fill, "КАТЕГОРИИ")
    for folder, (colour, pattern, screens, biome, time, packages) in ADDONS.items():
        path = os.path.join(addons, folder)
        scr = os.path.join(path, "СКР")
        os.makedirs(scr, exist_ok=True)
        for old in os.listdir(scr):
            os.remove(os.path.join(scr, old))
        icon = draw_icon(colour, pattern, "icon" + folder).png()
        write(os.path.join(path, "icon.png"), icon)
        times = [time, "day", "dusk", time, "night"]
        for n in range(1, screens + 1):
            shot = draw_screenshot(colour, pattern, biome, times[n - 1], "shot%s-%d" % (folder, n))
            write(os.path.join(scr, "%d.png" % n), shot.png())
        write_packages(path, folder, packages, icon)
    for folder, (colour, pattern) in CATEGORIES.items():
        path = os.path.join(categories, folder)
        os.makedirs(path, exist_ok=True)
        write(os.path.join(path, "icon.png"), draw_icon(colour, pattern, "category" + folder, stack=3).png())


if __name__ == "__main__":
    main()
