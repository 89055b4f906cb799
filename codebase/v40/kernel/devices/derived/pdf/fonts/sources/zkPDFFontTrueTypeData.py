#!/usr/bin/env python3
"""Writes the width tables of the built-in Verdana metrics as zkPDFFontTrueTypeData.cpp.

The widths come from the font-specific metrics of Debian's libpdf-builder-perl package, version
3.025-1 (the Perl modules PDF::Builder::Resource::Font::CoreFont::verdana, verdanabold,
verdanaitalic and verdanabolditalic), which give the advance widths of the four Verdana styles
by glyph name. The script fetches the package with apt-get download into a temporary folder,
unpacks it there and reads the four modules; nothing is installed and nothing of the package
is kept. The generated file is kept in the repository, so building needs neither; run the script
again only to regenerate or check it:

    zkPDFFontTrueTypeData.py            rewrite the table file beside this script
    zkPDFFontTrueTypeData.py --check    exit 1 when the file differs from what it would write

Entry c of a table is the width of the glyph that Windows-1252 names at code c, the names of
the code-page grids of zkPDFCodePageTables.py. The control codes, the codes the page leaves
unassigned and the codes 127, 128, 142 and 158 hold 1000, as the font layer has always measured
them. The modules' current width table lacks two glyphs (semicolon and yen); those come from
the older table the same modules carry, which agrees with the current one at every glyph of the
code page that both list.

The font layer's own rows win over the package where they differ: its widths at the codes
below are kept as they are (the package's values run one unit lower at most of them, rounded
from another edition of the font), and the regular style's narrowest glyphs are 269 wide, not
the package's 268. The script names every such departure on standard error.
"""

import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zkPDFCodePageTables as pages  # noqa: E402
from zkPDFFontStandardWidths import format_table, write_or_check  # noqa: E402

PACKAGE = "libpdf-builder-perl=3.025-1"
MODULES = "usr/share/perl5/PDF/Builder/Resource/Font/CoreFont"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zkPDFFontTrueTypeData.cpp")

# table name, module, the font layer's own widths by code, the smallest width of the table
STYLES = [
    ("kVerdanaCharWidths", "verdana",
     {32: 352, 48: 636, 65: 684, 97: 601, 137: 1521, 160: 352, 188: 1000}, 269),
    ("kVerdanaBoldCharWidths", "verdanabold",
     {32: 342, 48: 711, 65: 776, 97: 668, 137: 1777, 160: 342, 188: 1182}, 332),
    ("kVerdanaItalicCharWidths", "verdanaitalic",
     {32: 352, 48: 636, 65: 683, 97: 601, 137: 1519, 160: 352, 188: 1000}, None),
    ("kVerdanaBoldItalicCharWidths", "verdanabolditalic",
     {32: 342, 48: 711, 65: 776, 97: 668, 137: 1777, 160: 342, 188: 1182}, 332),
]
# All digits are as wide as zero.
DIGITS = range(49, 58)
FULL_WIDTH_CODES = {127, 128, 142, 158}
FULL_WIDTH = 1000


def fetch_modules(folder):
    """The text of each Verdana module, from the package unpacked in folder."""
    subprocess.run(["apt-get", "download", PACKAGE], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    debs = [name for name in os.listdir(folder) if name.endswith(".deb")]
    if len(debs) != 1:
        sys.exit("apt-get download left %d packages" % len(debs))
    unpacked = os.path.join(folder, "unpacked")
    subprocess.run(["dpkg-deb", "-x", os.path.join(folder, debs[0]), unpacked], check=True)
    texts = {}
    for _, module, _, _ in STYLES:
        with open(os.path.join(unpacked, MODULES, module + ".pm"), encoding="latin-1") as pm:
            texts[module] = pm.read()
    return texts


def width_block(text, key):
    """Glyph name to width in one of a module's width hashes."""
    block = re.search(r"'%s' => \{(.*?)\n\s*\}" % key, text, re.S)
    if not block:
        sys.exit("no %s table" % key)
    return {name: int(width)
            for name, width in re.findall(r"'([^']+)'\s*=>\s*'?(-?\d+)'?", block.group(1))}


def package_widths(text):
    """The current width table, the older one for the glyphs it lacks."""
    current, older = width_block(text, "wx"), width_block(text, "wxold")
    for name in filter(None, code_page_names()):
        if name in current and name in older and current[name] != older[name]:
            sys.exit("the two width tables differ at %s" % name)
    return {**older, **current}


def code_page_names():
    """Glyph name by code in Windows-1252, None where the page assigns nothing."""
    upper = next(cells for name, _, cells in pages.WINDOWS_PAGES if name == "kCP1252")
    return pages.lower_half() + upper


def style_widths(table, widths_by_name, own_rows, smallest):
    names = code_page_names()
    widths = []
    for code, name in enumerate(names):
        if code < 32 or code in FULL_WIDTH_CODES or name in (None, ".notdef"):
            widths.append(FULL_WIDTH)
        else:
            widths.append(widths_by_name[name])
    rows = dict(own_rows)
    rows.update({code: own_rows[48] for code in DIGITS})
    for code, width in sorted(rows.items()):
        if widths[code] != width:
            print("%s[%d] (%s): %d in the package, %d kept"
                  % (table, code, names[code], widths[code], width), file=sys.stderr)
            widths[code] = width
    if smallest is not None:
        for code, width in enumerate(widths):
            if width < smallest:
                print("%s[%d] (%s): %d in the package, raised to the smallest width %d"
                      % (table, code, names[code], width, smallest), file=sys.stderr)
                widths[code] = smallest
    return widths


def generate():
    with tempfile.TemporaryDirectory() as folder:
        texts = fetch_modules(folder)
    tables = [format_table(table, style_widths(table, package_widths(texts[module]), rows, low),
                           "zkPDFFontTrueTypeData")
              for table, module, rows, low in STYLES]
    return ("// Generated by zkPDFFontTrueTypeData.py from the Verdana metrics of Debian's\n"
            "// libpdf-builder-perl 3.025-1 (PDF::Builder::Resource::Font::CoreFont::verdana,\n"
            "// verdanabold, verdanaitalic, verdanabolditalic), widths by Windows-1252 code;\n"
            "// edit the script, not this file.\n\n"
            '#include "zkPDFFontTrueTypeData.h"\n\nnamespace zkGRAPH {\n\n'
            + "\n\n".join(tables) + "\n\n} // namespace zkGRAPH\n")


def main():
    write_or_check(OUT, generate())


if __name__ == "__main__":
    main()
