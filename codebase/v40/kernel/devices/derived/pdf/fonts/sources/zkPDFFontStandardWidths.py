#!/usr/bin/env python3
"""Writes the width tables of the 14 standard PDF fonts as zkPDFFontStandardWidths.cpp.

The widths come from the metric-compatible AFM files of Debian's fonts-urw-base35 package
(apt-get install fonts-urw-base35, which puts them in /usr/share/fonts/type1/urw-base35/) and
the names of the Adobe Glyph Lists (apt-get install aglfn). Neither is needed to
build: the generated file is kept in the repository, and this script is run again only to
regenerate or check it:

    zkPDFFontStandardWidths.py            rewrite the table file beside this script
    zkPDFFontStandardWidths.py --check    exit 1 when the file differs from what it would write

The text fonts are indexed by byte code in WinAnsiEncoding: entry c is the AFM width of the
glyph the code names. The codes WinAnsiEncoding leaves unassigned carry the width of bullet.
Codes 0 to 31 and 128 keep the widths the font layer has always measured with (278 or 250 for
the control codes, 558 or 500 for the Euro sign). Symbol and ZapfDingbats are indexed by their
own built-in encodings, the codes of their AFM files; codes 127 to 160, 240 and 255 are 0, and
codes 0 to 31 are 250 in Symbol and 0 in ZapfDingbats.
"""

import os
import sys

AFM_DIR = "/usr/share/fonts/type1/urw-base35"
AGLFN = "/usr/share/aglfn/aglfn.txt"
AGL = "/usr/share/aglfn/glyphlist.txt"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zkPDFFontStandardWidths.cpp")

# table name, AFM file, width of codes 0 to 31, width of code 128 (None: Symbol-like fonts)
TEXT_FONTS = [
    ("kCharWidthsHelvetica", "NimbusSans-Regular", 278, 558),
    ("kCharWidthsHelveticaBold", "NimbusSans-Bold", 278, 558),
    ("kCharWidthsHelveticaOblique", "NimbusSans-Italic", 278, 558),
    ("kCharWidthsHelveticaBoldOblique", "NimbusSans-BoldItalic", 278, 558),
    ("kCharWidthsTimesRoman", "NimbusRoman-Regular", 250, 500),
    ("kCharWidthsTimesBold", "NimbusRoman-Bold", 250, 500),
    ("kCharWidthsTimesItalic", "NimbusRoman-Italic", 250, 500),
    ("kCharWidthsTimesBoldItalic", "NimbusRoman-BoldItalic", 250, 500),
]
SYMBOL_FONTS = [
    ("kCharWidthsSymbol", "StandardSymbolsPS", 250),
    ("kCharWidthsZapfDingbats", "D050000L", 0),
]
COURIER = ("kCharWidthsCourier", "NimbusMonoPS-Regular")

UNASSIGNED = {127, 129, 141, 143, 144, 157}
# WinAnsiEncoding's names where the code page's character has no name of its own in the list.
NAME_OVERRIDES = {0xA0: "space", 0xAD: "hyphen", 39: "quotesingle", 96: "grave"}


def read_afm(name):
    """Width by glyph name and width by code of one AFM file."""
    by_name, by_code = {}, {}
    with open(os.path.join(AFM_DIR, name + ".afm"), encoding="latin-1") as afm:
        for line in afm:
            if not line.startswith("C "):
                continue
            fields = dict(part.strip().split(None, 1) for part in line.split(";") if part.strip())
            code, width, glyph = int(fields["C"]), int(fields["WX"]), fields["N"]
            by_name[glyph] = width
            if code >= 0:
                by_code[code] = width
    return by_name, by_code


def winansi_names():
    names = {}
    with open(AGLFN, encoding="ascii") as agl:
        for line in agl:
            if line.startswith("#"):
                continue
            code, name = line.split(";")[:2]
            names[int(code, 16)] = name
    # The full list names the characters the short one leaves out (the superiors, fractions).
    with open(AGL, encoding="ascii") as agl:
        for line in agl:
            if line.startswith("#"):
                continue
            name, codes = line.strip().split(";")
            if " " not in codes:
                names.setdefault(int(codes, 16), name)
    table = {}
    for c in range(32, 256):
        if c in UNASSIGNED:
            continue
        table[c] = NAME_OVERRIDES.get(c) or names[ord(bytes([c]).decode("cp1252"))]
    return table


def text_widths(afm, control, euro, names):
    by_name, _ = read_afm(afm)
    widths = [control] * 32
    for c in range(32, 256):
        if c == 128:
            widths.append(euro)
        elif c in UNASSIGNED:
            widths.append(by_name["bullet"])
        else:
            widths.append(by_name[names[c]])
    return widths


def symbol_widths(afm, control):
    _, by_code = read_afm(afm)
    widths = [control] * 32
    for c in range(32, 256):
        if 127 <= c <= 160 or c in (240, 255):
            widths.append(0)
        else:
            widths.append(by_code.get(c, 0))
    return widths


def courier_widths(afm, names):
    by_name, _ = read_afm(afm)
    assert all(by_name[names[c]] == 600 for c in names), "Courier is not monospaced at 600"
    return [600] * 256


def format_table(name, widths, owner="zkPDFFontStandard"):
    """A table of 256 widths as a C++ definition, sixteen to a line."""
    lines = ["int32_t const %s::%s[256] = {" % (owner, name)]
    for row in range(0, 256, 16):
        lines.append("    " + ", ".join("%d" % w for w in widths[row:row + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def generate():
    names = winansi_names()
    tables = [format_table(COURIER[0], courier_widths(COURIER[1], names))]
    tables += [format_table(t, text_widths(a, c, e, names)) for t, a, c, e in TEXT_FONTS]
    tables += [format_table(t, symbol_widths(a, c)) for t, a, c in SYMBOL_FONTS]
    return ("// Generated by zkPDFFontStandardWidths.py from the fonts-urw-base35 AFM metrics;\n"
            "// edit the script, not this file.\n\n"
            '#include "zkPDFFontStandard.h"\n\nnamespace zkGRAPH {\n\n'
            + "\n\n".join(tables) + "\n\n} // namespace zkGRAPH\n")


def write_or_check(path, text):
    """Writes text to path, or with --check exits 1 when the file holds other text."""
    if sys.argv[1:] == ["--check"]:
        with open(path, encoding="ascii") as current:
            sys.exit(0 if current.read() == text else 1)
    with open(path, "w", encoding="ascii") as out:
        out.write(text)


def main():
    write_or_check(OUT, generate())


if __name__ == "__main__":
    main()
