#!/usr/bin/env python3
"""Draws the interface's placeholder pictures (PNG, under data/resources/sprites/ui/): white shapes
that the images tint (rounded buttons, a disc, a ring, the right and wrong marks, a house), and
pictures in their own colours (the coin, the fish of the level-end screens, the video sign, a button's
ready and not-ready looks).
Pure Python, antialiased by 4x4 supersampling; deterministic."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources", "sprites", "ui")
SS = 4  # samples per pixel side


def write_png(path, w, h, pixels):
    """pixels: list of rows of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def render(w, h, shade):
    """shade(x, y) -> (r, g, b, a) floats 0..1 or None, x and y in pixels (y down); supersampled."""
    rows = []
    for py in range(h):
        row = []
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = shade(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                rgb = [acc[i] / acc[3] for i in range(3)]
            else:
                rgb = [1.0, 1.0, 1.0]
            row.append(tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in rgb + [a]))
        rows.append(row)
    return rows


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


WHITE = (1.0, 1.0, 1.0, 1.0)


def rounded_rect(w, h, r):
    def inside(x, y):
        cx = min(max(x, r), w - r)
        cy = min(max(y, r), h - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return lambda x, y: WHITE if inside(x, y) else None


def tinted(shape, color):
    return lambda x, y: color if shape(x, y) is not None else None


def disc(size):
    c = size / 2
    return lambda x, y: WHITE if (x - c) ** 2 + (y - c) ** 2 <= c * c else None


def ring(size, thickness):
    c = size / 2
    def f(x, y):
        d = math.hypot(x - c, y - c)
        return WHITE if c - thickness <= d <= c else None
    return f


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def strokes(segments, width):
    return lambda x, y: WHITE if any(seg_dist(x, y, *s) <= width / 2 for s in segments) else None


def coin(size):
    c = size / 2
    gold, dark, light = hexc("#FFD23F"), hexc("#8A6A00"), hexc("#FFE98A")
    def f(x, y):
        d = math.hypot(x - c, y - c)
        if d > c:
            return None
        if d > c * 0.86:
            return dark
        if c * 0.62 < d < c * 0.70:
            return hexc("#E0A800")
        # a small shine in the upper left
        if math.hypot(x - c * 0.68, y - c * 0.62) < c * 0.16:
            return light
        return gold
    return f


def fish(w, h):
    """The hero, facing right: a body, a tail, a fin and an eye."""
    body, edge, eye, white = hexc("#FFD23F"), hexc("#C99A00"), hexc("#1E1E1E"), WHITE
    cx, cy, rx, ry = w * 0.56, h * 0.5, w * 0.36, h * 0.36
    def f(x, y):
        e = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
        if math.hypot(x - (cx + rx * 0.45), y - (cy - ry * 0.2)) < h * 0.07:
            return eye
        if math.hypot(x - (cx + rx * 0.45), y - (cy - ry * 0.2)) < h * 0.12:
            return white
        if e <= 1.0:
            return edge if e > 0.82 else body
        # the tail: a triangle behind the body
        tx = cx - rx * 0.85
        if x < tx and x > w * 0.04:
            spread = (tx - x) / (tx - w * 0.04) * h * 0.36
            if abs(y - cy) <= spread:
                return body
        return None
    return f


def video(size):
    """A rounded screen with a play triangle: "watch a video"."""
    screen = rounded_rect(size, size * 0.72, size * 0.14)
    def f(x, y):
        y0 = y - size * 0.14
        if screen(x, y0) is None:
            return None
        # play triangle pointing right
        ax, ay, bx, by, cx2, cy2 = size * 0.38, size * 0.20, size * 0.38, size * 0.52, size * 0.66, size * 0.36
        def side(px, py, qx, qy, rx, ry):
            return (px - rx) * (qy - ry) - (qx - rx) * (py - ry)
        d1, d2, d3 = side(x, y0, ax, ay, bx, by), side(x, y0, bx, by, cx2, cy2), side(x, y0, cx2, cy2, ax, ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        if not (neg and pos):
            return WHITE
        return hexc("#B0413E")
    return f


def house(size):
    s = size
    def f(x, y):
        # roof: a triangle from (0.1, 0.5) to (0.5, 0.12) to (0.9, 0.5); walls below; a door cut out
        roof = y >= s * 0.12 + abs(x - s * 0.5) * 0.95 and y <= s * 0.52
        walls = s * 0.22 <= x <= s * 0.78 and s * 0.48 <= y <= s * 0.88
        door = s * 0.42 <= x <= s * 0.58 and s * 0.64 <= y <= s * 0.88
        return WHITE if (roof or walls) and not door else None
    return f


def ticket(w, h):
    """A gold ticket with a notch on each side and a dashed tear line."""
    gold, dark = hexc("#FFD23F"), hexc("#8A6A00")
    body = rounded_rect(w, h, h * 0.16)
    edge = h * 0.07
    inner = rounded_rect(w - 2 * edge, h - 2 * edge, h * 0.12)
    def f(x, y):
        if body(x, y) is None:
            return None
        for nx in (0, w):
            d = math.hypot(x - nx, y - h / 2)
            if d < h * 0.18:
                return None
            if d < h * 0.18 + edge:
                return dark
        if inner(x - edge, y - edge) is None:
            return dark
        if abs(x - w * 0.7) < w * 0.02 and int(y / (h * 0.12)) % 2 == 0:
            return dark
        return hexc("#FFE98A")
    return f


def star(size):
    """A five-pointed star (white, tinted by the image)."""
    c = size / 2
    pts = []
    for i in range(10):
        r = c * (0.95 if i % 2 == 0 else 0.42)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    def f(x, y):
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return WHITE if inside else None
    return f


def gear(size):
    c = size / 2
    def f(x, y):
        d = math.hypot(x - c, y - c)
        a = math.atan2(y - c, x - c)
        tooth = math.cos(a * 8) > 0.3
        outer = c * (0.96 if tooth else 0.76)
        return WHITE if c * 0.30 <= d <= outer else None
    return f


def lock(size):
    s = size
    def f(x, y):
        body = s * 0.2 <= x <= s * 0.8 and s * 0.45 <= y <= s * 0.9
        d = math.hypot(x - s * 0.5, y - s * 0.45)
        shackle = s * 0.16 <= d <= s * 0.26 and y <= s * 0.45
        hole = math.hypot(x - s * 0.5, y - s * 0.64) < s * 0.06
        return WHITE if (body and not hole) or shackle else None
    return f


def chest(w, h):
    wood, band, gold = hexc("#8A5A2B"), hexc("#5C3A17"), hexc("#FFD23F")
    def f(x, y):
        if not (w * 0.05 <= x <= w * 0.95 and h * 0.15 <= y <= h * 0.95):
            return None
        if abs(y - h * 0.45) < h * 0.04:
            return band
        if abs(x - w * 0.5) < w * 0.07 and h * 0.38 <= y <= h * 0.6:
            return gold
        return wood
    return f


def arrow(size):
    """A pointer pointing up (the thermometer's arrow)."""
    s = size
    def f(x, y):
        half = (y / s) * s * 0.32
        return WHITE if abs(x - s / 2) <= half and y >= s * 0.05 else None
    return f


def film(size, locked):
    """The story button: a film frame with a play sign, greyed and crossed by a lock when locked."""
    frame = rounded_rect(size, size, size * 0.18)
    base = hexc("#6E7480") if locked else hexc("#7FDBFF")
    dark = hexc("#1E3A5F")
    lk = lock(size * 0.5)
    def f(x, y):
        if frame(x, y) is None:
            return None
        if locked and lk(x - size * 0.25, y - size * 0.25) is not None:
            return dark
        if not locked:
            ax, ay = size * 0.38, size * 0.28
            if ax <= x <= size * 0.70 and abs(y - size / 2) <= (size * 0.70 - x) * 0.7:
                return dark
        if (x < size * 0.14 or x > size * 0.86) and int(y / (size * 0.12)) % 2 == 0:
            return dark
        return base
    return f


def main():
    pictures = {
        "btn_wide": (300, 80, rounded_rect(300, 80, 26)),
        "btn_square": (80, 80, rounded_rect(80, 80, 20)),
        "btn_answer": (240, 140, rounded_rect(240, 140, 30)),
        "pill": (216, 80, rounded_rect(216, 80, 40)),
        "bar": (600, 50, rounded_rect(600, 50, 25)),
        # The two looks of a button that goes on only when it can: ready (success green), not ready (grey).
        "btn_wide_ready": (300, 80, tinted(rounded_rect(300, 80, 26), hexc("#2ECC40"))),
        "btn_wide_off": (300, 80, tinted(rounded_rect(300, 80, 26), hexc("#6E7480"))),
        "panel": (120, 120, rounded_rect(120, 120, 22)),
        "circle": (128, 128, disc(128)),
        "ring": (256, 256, ring(256, 30)),
        "cross": (256, 256, strokes([(48, 48, 208, 208), (208, 48, 48, 208)], 46)),
        "check": (256, 256, strokes([(40, 136, 104, 204), (104, 204, 220, 60)], 44)),
        "house": (128, 128, house(128)),
        "coin": (128, 128, coin(128)),
        "fish": (240, 160, fish(240, 160)),
        "video": (128, 128, video(128)),
        "ticket": (160, 100, ticket(160, 100)),
        "star": (128, 128, star(128)),
        "gear": (128, 128, gear(128)),
        "lock": (128, 128, lock(128)),
        "chest": (200, 160, chest(200, 160)),
        "arrow": (64, 96, arrow(64)),
    }
    for name, (w, h, shade) in pictures.items():
        write_png(os.path.join(ROOT, name + ".png"), w, h, render(w, h, shade))
    # The level buttons of the level list, named as the code asks for them (under "sprites/").
    levels = {
        "btn_level_normal": (128, 128, tinted(rounded_rect(128, 128, 28), hexc("#3A5F8F"))),
        "btn_level_active": (128, 128, tinted(rounded_rect(128, 128, 28), hexc("#2ECC40"))),
        "level_movie": (128, 128, film(128, False)),
        "level_movie_lock": (128, 128, film(128, True)),
    }
    for name, (w, h, shade) in levels.items():
        write_png(os.path.join(ROOT, "..", name + ".png"), w, h, render(w, h, shade))


if __name__ == "__main__":
    main()
