#!/usr/bin/env python3
"""Writes graphemeclasses.h beside this script: the classes of Unicode's extended grapheme
cluster rules (the Grapheme_Cluster_Break property and Extended_Pictographic) as ranges of code
points, read from the ICU library the system has (libicu72 or later, through ctypes; nothing is
linked). The Hangul syllables are left out: characters.cpp tells LV from LVT by arithmetic.

    python3 platform/text/src/graphemeclasses.py           # writes the header
    python3 platform/text/src/graphemeclasses.py --check   # exit 1 when the kept one differs
"""
import ctypes
import ctypes.util
import os
import re
import sys

# ICU's values of UCHAR_GRAPHEME_CLUSTER_BREAK, by our names of them; the emoji classes of
# older Unicode versions (E_Base, E_Modifier, Glue_After_Zwj) are no longer given.
ICU_CLASSES = {1: 'kControl', 2: 'kCR', 3: 'kExtend', 4: 'kL', 5: 'kLF', 8: 'kT', 9: 'kV',
               10: 'kSpacingMark', 11: 'kPrepend', 12: 'kRegionalIndicator', 17: 'kZWJ'}
GRAPHEME_CLUSTER_BREAK = 0x1012
EXTENDED_PICTOGRAPHIC = 64


def icu():
    name = ctypes.util.find_library('icuuc')
    if not name:
        sys.exit('graphemeclasses.py: no ICU library (libicuuc) found')
    version = re.search(r'(\d+)', name).group(1)
    lib = ctypes.CDLL(name)
    value = getattr(lib, 'u_getIntPropertyValue_' + version)
    value.restype = ctypes.c_int32
    has = getattr(lib, 'u_hasBinaryProperty_' + version)
    has.restype = ctypes.c_int8
    unicode = (ctypes.c_uint8 * 4)()
    getattr(lib, 'u_getUnicodeVersion_' + version)(unicode)
    return value, has, '.'.join(str(unicode[i]) for i in range(3))


def ranges(value, has):
    found = []
    for c in range(0x110000):
        if 0xAC00 <= c <= 0xD7A3:
            continue
        if has(c, EXTENDED_PICTOGRAPHIC):
            kind = 'kExtendedPictographic'
        else:
            kind = ICU_CLASSES.get(value(c, GRAPHEME_CLUSTER_BREAK))
        if kind is None:
            continue
        if found and found[-1][2] == kind and found[-1][1] == c - 1:
            found[-1][1] = c
        else:
            found.append([c, c, kind])
    return found


def header():
    value, has, version = icu()
    lines = [
        '// Written by graphemeclasses.py from the Unicode ' + version + ' data of ICU; do not edit.',
        '// The code points of every class of the extended grapheme cluster rules but Other, in',
        '// order; Hangul syllables (LV, LVT) are not listed.',
        '#pragma once',
        '',
        'namespace zkplatform::grapheme {',
        '',
        'struct ClassRange {',
        '  char32_t first;',
        '  char32_t last;',
        '  Class kind;',
        '};',
        '',
        'constexpr ClassRange kClassRanges[] = {',
    ]
    for first, last, kind in ranges(value, has):
        lines.append('    {0x%04X, 0x%04X, %s},' % (first, last, kind))
    lines += ['};', '', '}  // namespace zkplatform::grapheme', '']
    return '\n'.join(lines)


def main():
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'graphemeclasses.h')
    text = header()
    if '--check' in sys.argv[1:]:
        with open(target, encoding='utf-8') as kept:
            sys.exit(0 if kept.read() == text else 1)
    with open(target, 'w', encoding='utf-8') as out:
        out.write(text)


if __name__ == '__main__':
    main()
