#!/usr/bin/env python3
"""Writes the Unicode characters of the PDF font encodings' code pages as a C++ table.

A font file whose glyphs carry no names is measured through its Unicode character map, so a
byte code needs the character its code page gives it. Python's own codecs are the source: the
table holds, per code page, the character of every upper-half code (0 where the page has
none); the lower half is ASCII in every page. Run this script from any folder; it rewrites
zkPDFCodePageCharacters.cpp beside it. "--check" only reports whether it is current.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
TARGET = HERE / "zkPDFCodePageCharacters.cpp"

# map id, codec, title
PAGES = [
    (874, "cp874", "Windows-874 (Thai)"),
    (1250, "cp1250", "Windows-1250 (Central European)"),
    (1251, "cp1251", "Windows-1251 (Cyrillic)"),
    (1252, "cp1252", "Windows-1252 (Western)"),
    (1253, "cp1253", "Windows-1253 (Greek)"),
    (1254, "cp1254", "Windows-1254 (Turkish)"),
    (1255, "cp1255", "Windows-1255 (Hebrew)"),
    (1257, "cp1257", "Windows-1257 (Baltic)"),
    (1258, "cp1258", "Windows-1258 (Vietnamese)"),
    (88591, "iso8859_1", "ISO 8859-1"),
    (88592, "iso8859_2", "ISO 8859-2"),
    (88594, "iso8859_4", "ISO 8859-4"),
    (88595, "iso8859_5", "ISO 8859-5"),
    (88597, "iso8859_7", "ISO 8859-7"),
    (88599, "iso8859_9", "ISO 8859-9"),
    (885911, "iso8859_11", "ISO 8859-11"),
    (885915, "iso8859_15", "ISO 8859-15"),
    (885916, "iso8859_16", "ISO 8859-16"),
    (81, "koi8_r", "KOI8-R"),
    (82, "koi8_u", "KOI8-U"),
]


def upper_half(codec):
    cells = []
    for code in range(0x80, 0x100):
        try:
            text = bytes([code]).decode(codec)
        except UnicodeDecodeError:
            text = ""
        # C1 control codes name no glyph, as the maps' ".notdef" says.
        control = len(text) == 1 and 0x80 <= ord(text) < 0xA0
        cells.append(ord(text) if len(text) == 1 and not control else 0)
    return cells


def source():
    lines = [
        "// Written by zkPDFCodePageCharacters.py from Python's codecs: run it again to change this.",
        "",
        '#include "zkPDFCodePageCharacters.h"',
        "",
        "#include <algorithm>",
        "",
        "namespace zkGRAPH::zkPDFCodePageTables {",
        "",
        "namespace {",
        "",
        "struct zkCodePageCharacters {",
        "    long mapID;",
        "    unsigned short upperHalf[kNumOfHalfCodes];",
        "};",
        "",
        "zkCodePageCharacters const kCharacters[] = {",
    ]
    for map_id, codec, title in PAGES:
        cells = upper_half(codec)
        lines.append(f"    // {title}")
        lines.append(f"    {{{map_id}, {{")
        for row in range(8):
            values = ", ".join(f"0x{c:04X}" for c in cells[row * 16:row * 16 + 16])
            lines.append(f"        {values},")
        lines.append("    }},")
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "unsigned long getCharacter(long mapID, long code)",
        "{",
        "    if (code < 0 || code > 0xFF)",
        "        return 0;",
        "    if (code < 0x80)",
        "        return code >= 0x20 && code < 0x7F ? static_cast<unsigned long>(code) : 0;",
        "    zkCodePageCharacters const* page = nullptr;",
        "    for (zkCodePageCharacters const& candidate : kCharacters) {",
        "        if (candidate.mapID == mapID || (page == nullptr && candidate.mapID == 1252))",
        "            page = &candidate;",
        "    }",
        "    return page->upperHalf[code - 0x80];",
        "}",
        "",
        "std::vector<unsigned long> const& getAllCharacters()",
        "{",
        "    static std::vector<unsigned long> const characters = [] {",
        "        std::vector<unsigned long> all;",
        "        for (unsigned long code = 0x20; code < 0x7F; ++code)",
        "            all.push_back(code);",
        "        for (zkCodePageCharacters const& page : kCharacters) {",
        "            for (unsigned short character : page.upperHalf) {",
        "                if (character != 0)",
        "                    all.push_back(character);",
        "            }",
        "        }",
        "        std::sort(all.begin(), all.end());",
        "        all.erase(std::unique(all.begin(), all.end()), all.end());",
        "        return all;",
        "    }();",
        "    return characters;",
        "}",
        "",
        "} // namespace zkGRAPH::zkPDFCodePageTables",
        "",
    ]
    return "\n".join(lines)


def main():
    text = source()
    if "--check" in sys.argv[1:]:
        current = TARGET.exists() and TARGET.read_text() == text
        print("current" if current else "out of date: run zkPDFCodePageCharacters.py")
        return 0 if current else 1
    TARGET.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
