// Written by zkPDFCodePageTables.py from its grids: edit the grids there and run it again.

#ifndef ZKPDFCODEPAGETABLES_H
#define ZKPDFCODEPAGETABLES_H

// The glyph names of the single-byte code pages that a PDF font encoding can map: the lower
// half (codes 0x00 to 0x7F) that all of them share and one upper half (0x80 to 0xFF) per code
// page, indexed by the code less 0x80. A null name marks a code the code page leaves
// undefined, which gets no entry in a map; ".notdef" marks a control code.
namespace zkGRAPH::zkPDFCodePageTables {

constexpr unsigned long kNumOfHalfCodes = 128;

extern char const* const kLowerHalf[kNumOfHalfCodes];
extern char const* const kISO_8859_1[kNumOfHalfCodes]; // ISO 8859-1 (Latin-1)
extern char const* const kISO_8859_2[kNumOfHalfCodes]; // ISO 8859-2 (Latin-2)
extern char const* const kISO_8859_4[kNumOfHalfCodes]; // ISO 8859-4 (Latin-4)
extern char const* const kISO_8859_5[kNumOfHalfCodes]; // ISO 8859-5 (Cyrillic)
extern char const* const kISO_8859_7[kNumOfHalfCodes]; // ISO 8859-7 (Greek, 1987 edition)
extern char const* const kISO_8859_9[kNumOfHalfCodes]; // ISO 8859-9 (Latin-5): Latin-1 with the Turkish letters
extern char const* const kISO_8859_11[kNumOfHalfCodes]; // ISO 8859-11 (Thai)
extern char const* const kISO_8859_15[kNumOfHalfCodes]; // ISO 8859-15 (Latin-9): Latin-1 with the euro, the carons, the ligatures and Y with diaeresis
extern char const* const kISO_8859_16[kNumOfHalfCodes]; // ISO 8859-16 (Latin-10)
extern char const* const kKOI8_R[kNumOfHalfCodes]; // KOI8-R (Russian)
extern char const* const kKOI8_U[kNumOfHalfCodes]; // KOI8-U (Ukrainian)
extern char const* const kCP874[kNumOfHalfCodes]; // Windows-874 (Thai)
extern char const* const kCP1250[kNumOfHalfCodes]; // Windows-1250 (Central European)
extern char const* const kCP1251[kNumOfHalfCodes]; // Windows-1251 (Cyrillic)
extern char const* const kCP1252[kNumOfHalfCodes]; // Windows-1252 (Western)
extern char const* const kCP1253[kNumOfHalfCodes]; // Windows-1253 (Greek)
extern char const* const kCP1254[kNumOfHalfCodes]; // Windows-1254 (Turkish)
extern char const* const kCP1255[kNumOfHalfCodes]; // Windows-1255 (Hebrew)
extern char const* const kCP1257[kNumOfHalfCodes]; // Windows-1257 (Baltic)
extern char const* const kCP1258[kNumOfHalfCodes]; // Windows-1258 (Vietnamese)

} // namespace zkGRAPH::zkPDFCodePageTables

#endif
