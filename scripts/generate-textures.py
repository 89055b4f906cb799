#!/usr/bin/env python3
"""Generates the 64 predefined texture tiles (64 x 64 RGB, seamless) and writes them as
Base64 PNG texts into the engine's texture table.

    generate-textures.py            rewrite the table source file
    generate-textures.py --raw F    write the raw pixels of all 64 tiles to F (64 x 12288 bytes)

The pixels depend only on integer hashing and +, -, *, / of doubles (no library maths), so
every run on every machine gives the same pixels; the PNG bytes may differ with the zlib
version, which is why the tests compare pixels."""

import base64
import struct
import sys
import zlib
from pathlib import Path

SIZE = 64
TABLE = (Path(__file__).resolve().parent.parent / "codebase/v30/kernel_v3/drawing_v3/"
         "appearance_v3/paints_v3/textures_v3/sources/zkTexturePatternData_v3.cpp")


# ---- deterministic noise, periodic in 64 -------------------------------------------------

def hash01(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def smooth(t):
    return t * t * (3.0 - 2.0 * t)


def value_noise(x, y, cell, seed):
    """Value noise on a lattice of `cell` pixels that wraps every 64 pixels."""
    n = SIZE // cell
    gx, gy = x / cell, y / cell
    ix, iy = int(gx), int(gy)
    fx, fy = smooth(gx - ix), smooth(gy - iy)
    a = hash01(ix % n, iy % n, seed)
    b = hash01((ix + 1) % n, iy % n, seed)
    c = hash01(ix % n, (iy + 1) % n, seed)
    d = hash01((ix + 1) % n, (iy + 1) % n, seed)
    top = a + (b - a) * fx
    bottom = c + (d - c) * fx
    return top + (bottom - top) * fy


def fbm(x, y, seed, cells=(32, 16, 8, 4)):
    total, weight, amp = 0.0, 0.0, 1.0
    for i, cell in enumerate(cells):
        total += amp * value_noise(x, y, cell, seed + 101 * i)
        weight += amp
        amp *= 0.5
    return total / weight


def tri(t):
    """Triangle wave of period 1 between 0 and 1."""
    t -= int(t) if t >= 0 else int(t) - 1
    return 1.0 - abs(2.0 * t - 1.0)


def power(t, n):
    result = 1.0
    for _ in range(n):
        result *= t
    return result


def mix(c0, c1, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(c, f):
    return tuple(v * f for v in c)


def ramp(stops, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0))
    return stops[-1][1]


def hexrgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# ---- the kinds of tiles ------------------------------------------------------------------

def cloudy(base, light, seed):
    return lambda x, y: mix(base, light, (fbm(x, y, seed) - 0.3) * 2.2)


def streaks(base, seed, contrast=0.18):
    def pixel(x, y):
        u = (x + y) % SIZE
        v = (x - y) % SIZE
        line = value_noise(u, 0, 2, seed) * 0.7 + value_noise(u, v, 8, seed + 7) * 0.3
        grain = hash01(x, y, seed + 13) * 0.25
        return shade(base, 1.0 - contrast + contrast * 2.0 * (line * 0.8 + grain))
    return pixel


def weave(base, seed, period=4, depth=0.22):
    def pixel(x, y):
        horizontal = ((x // period) + (y // period)) % 2 == 0
        along = (y % period) if horizontal else (x % period)
        profile = tri((along + 0.5) / period)
        fibre = hash01(x // 2 if horizontal else x, y if horizontal else y // 2, seed)
        f = 1.0 - depth + depth * (0.7 * profile + 0.3 * fibre) * 1.4
        return shade(base, f)
    return pixel


def plaster(base, seed):
    def pixel(x, y):
        h0 = fbm(x, y, seed, (16, 8, 4))
        h1 = fbm((x + 1) % SIZE, (y + 1) % SIZE, seed, (16, 8, 4))
        return shade(base, 0.92 + (h1 - h0) * 2.5 + (h0 - 0.5) * 0.1)
    return pixel


def grain(base, seed, density=0.12):
    def pixel(x, y):
        h = hash01(x, y, seed)
        f = 0.97 + 0.06 * value_noise(x, y, 8, seed + 3)
        if h < density:
            f -= 0.18 * (1.0 - h / density)
        elif h > 1.0 - density / 2:
            f += 0.05
        return shade(base, f)
    return pixel


def mesh(base, seed, period=8):
    hole = mix(base, (255, 255, 255), 0.5)
    def pixel(x, y):
        tx, ty = x % period, y % period
        thread = tx < 2 or ty < 2
        fibre = hash01(x, y, seed) * 0.08
        if thread:
            cross = tx < 2 and ty < 2
            return shade(base, (0.78 if cross else 0.86) + fibre)
        return shade(hole, 0.98 + fibre * 0.3)
    return pixel


def paper(base, seed):
    def pixel(x, y):
        fibre = value_noise((x + 3 * y) % SIZE, y, 4, seed) * 0.05
        return shade(base, 0.95 + fibre + fbm(x, y, seed + 5) * 0.05)
    return pixel


def cross_lines(base, line, seed, period=8):
    def pixel(x, y):
        a = (x + y) % period == 0
        b = (x - y) % period == 0
        c = mix(base, line, 0.55 if a or b else 0.0)
        return shade(c, 0.98 + hash01(x, y, seed) * 0.04)
    return pixel


def marble(base, vein, seed, sharpness=6, cells=(32, 16, 8)):
    def pixel(x, y):
        u = x + y + 40.0 * fbm(x, y, seed, cells)
        t = tri(u / 32.0)
        t = power(t, sharpness)
        return mix(base, vein, t + (hash01(x, y, seed + 9) - 0.5) * 0.06)
    return pixel


def strokes(base, stroke, seed, period=8):
    def pixel(x, y):
        u = (x + y) % period
        segment = value_noise((x - y) % SIZE, (x + y) % SIZE // period * period, 8, seed)
        on = u < 2 and segment > 0.45
        return mix(base, stroke, 0.6 if on else 0.0)
    return pixel


def ripples(base, light, seed):
    def pixel(x, y):
        w = fbm(x, y, seed, (32, 16))
        u = (2 * x + y) / 32.0 + w * 1.5
        v = (x - 2 * y) / 64.0 + w
        t = tri(u) * 0.6 + tri(v) * 0.4
        return mix(base, light, t * t)
    return pixel


def mottled(dark, light, seed):
    def pixel(x, y):
        t = fbm(x, y, seed, (16, 8, 4)) * 0.7 + value_noise(x, y, 2, seed + 1) * 0.3
        return mix(dark, light, (t - 0.25) * 1.8)
    return pixel


def bands(dark, light, seed):
    def pixel(x, y):
        t = tri(y / 16.0 + fbm(x, y, seed, (32, 16)) * 0.5)
        return mix(dark, light, t + (hash01(x, y, seed) - 0.5) * 0.1)
    return pixel


def fire(seed):
    stops = [(0.0, (40, 0, 0)), (0.35, (170, 20, 0)), (0.6, (240, 110, 0)),
             (0.8, (255, 200, 40)), (1.0, (255, 250, 200))]
    def pixel(x, y):
        w = fbm(x, y, seed, (32, 16, 8))
        t = tri(y / 32.0 + w * 1.2) * 0.6 + fbm(x, (y * 2) % SIZE, seed + 3, (16, 8, 4)) * 0.5
        return ramp(stops, t * t * 1.3)
    return pixel


def kinds():
    k = []
    for i, (base, light) in enumerate([("B9CCEA", "EEF3FB"), ("EBC3D3", "FBEFF4"),
                                       ("F3CFB3", "FDF1E7"), ("EFE6C4", "FDFAEE"),
                                       ("C5E2C0", "F0F8EE"), ("BFE6EA", "EEF9FA")]):
        k.append(cloudy(hexrgb(base), hexrgb(light), 10 + i))
    for i, tone in enumerate(["F4F1EA", "EEF2F6", "F6F0F3", "F1F5EE", "E4E4E4", "C8C8C8",
                              "9A9A9A", "9FB0C4", "7F92A8", "A4A77A", "8C7A55", "6E5238"]):
        k.append(streaks(hexrgb(tone), 30 + i))
    for i, tone in enumerate(["F2F2F0", "D6D6D4", "B4B4B2", "8E8E8C", "5E5E5C", "D6E2F0",
                              "8DA8C8", "3F5F88", "CFE3C6", "7FA874", "3F6E3A", "7CC6C4",
                              "E6BFC4"]):
        k.append(weave(hexrgb(tone), 50 + i, period=4 if i % 2 == 0 else 2))
    for i, tone in enumerate(["F8F8F6", "E2DCEE", "EDE2CC"]):
        k.append(plaster(hexrgb(tone), 70 + i))
    for i, tone in enumerate(["F7F2E4", "EEF3F8", "F6EEF2", "EEF6EC", "F8F4E0", "EFEAF7",
                              "F3F3F3", "F8EDE2"]):
        k.append(grain(hexrgb(tone), 80 + i))
    for i, tone in enumerate(["FFFFFF", "E8E8E8", "C8C8C8", "A8A8A8", "DDE7F4", "F4DDE6",
                              "E0F2DA", "F6EFD2", "E6DFF4"]):
        k.append(mesh(hexrgb(tone), 90 + i, period=8 if i % 2 == 0 else 16))
    k.append(paper(hexrgb("F6EFD9"), 100))
    k.append(weave(hexrgb("A99C6B"), 101, period=4, depth=0.3))
    k.append(cross_lines(hexrgb("FFFFFF"), hexrgb("C8C8C8"), 102))
    k.append(marble(hexrgb("E2E2E2"), hexrgb("A8A8A8"), 103, sharpness=3))
    k.append(strokes(hexrgb("FFFFFF"), hexrgb("C9CED6"), 104))
    k.append(strokes(hexrgb("FFFFFF"), hexrgb("D8D0C4"), 105, period=16))
    k.append(ripples(hexrgb("7D8288"), hexrgb("C9CED3"), 106))
    k.append(mottled(hexrgb("4E2A6E"), hexrgb("A47CC8"), 107))
    k.append(mottled(hexrgb("4F5424"), hexrgb("A6AD62"), 108))
    k.append(mottled(hexrgb("0F5257"), hexrgb("5FB3B0"), 109))
    k.append(bands(hexrgb("B8300C"), hexrgb("F58A2A"), 110))
    k.append(fire(111))
    k.append(marble(hexrgb("141414"), hexrgb("D8D8D8"), 112, sharpness=8))
    assert len(k) == 64, len(k)
    return k


def render(pixel):
    out = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            for v in pixel(x, y):
                v = int(v + 0.5)
                out.append(0 if v < 0 else 255 if v > 255 else v)
    return bytes(out)


# ---- PNG: signature, IHDR, IDAT (split like libpng's 8 KiB buffer), IEND ----------------

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def filtered_rows(rgb):
    stride = SIZE * 3
    out = bytearray()
    previous = bytes(stride)
    for y in range(SIZE):
        row = rgb[y * stride:(y + 1) * stride]
        sub = bytes((row[i] - (row[i - 3] if i >= 3 else 0)) & 0xFF for i in range(stride))
        up = bytes((row[i] - previous[i]) & 0xFF for i in range(stride))
        cost = lambda r: sum(v if v < 128 else 256 - v for v in r)
        best = min(((0, row), (1, sub), (2, up)), key=lambda c: cost(c[1]))
        out.append(best[0])
        out += best[1]
        previous = row
    return bytes(out)


def encode_png(rgb):
    data = zlib.compress(filtered_rows(rgb), 9)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
    for i in range(0, len(data), 8192):
        png += chunk(b"IDAT", data[i:i + 8192])
    return png + chunk(b"IEND", b"")


def write_table(tiles):
    lines = ["// Generated by scripts/generate-textures.py; do not edit by hand.",
             "// The 64 predefined texture tiles: Base64 texts of 64 x 64 RGB PNG files.",
             "", '#include "zkTexturePattern_v3.h"', "", "namespace zkGRAPH {", "",
             "char const* const zkTexturePattern_v3::kPredefinedTextures"
             "[zkTexturePattern_v3::kNumOfPredefinedTextures] = {"]
    for index, rgb in enumerate(tiles):
        text = base64.b64encode(encode_png(rgb)).decode("ascii")
        lines.append(f"    // {index}")
        for i in range(0, len(text), 92):
            lines.append(f'    "{text[i:i + 92]}"')
        lines[-1] += ","
    lines += ["};", "", "} // namespace zkGRAPH", ""]
    TABLE.write_text("\n".join(lines))


def main(argv):
    tiles = [render(kind) for kind in kinds()]
    if len(argv) == 3 and argv[1] == "--raw":
        Path(argv[2]).write_bytes(b"".join(tiles))
    elif len(argv) == 1:
        write_table(tiles)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
