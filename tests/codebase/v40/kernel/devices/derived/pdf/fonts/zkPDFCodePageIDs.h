#ifndef ZKPDFCODEPAGEIDS_H
#define ZKPDFCODEPAGEIDS_H

// The map ids of the twenty code pages that have maps of their own, for the suites that go
// through every page.
#include "zkPDFFontEncoding.h"

namespace zkGRAPH::testfonts {

inline constexpr long kCodePageMapIDs[] = {
    zkPDFFontEncoding::kEncoding_CP874,       zkPDFFontEncoding::kEncoding_CP1250,
    zkPDFFontEncoding::kEncoding_CP1251,      zkPDFFontEncoding::kEncoding_CP1252,
    zkPDFFontEncoding::kEncoding_CP1253,      zkPDFFontEncoding::kEncoding_CP1254,
    zkPDFFontEncoding::kEncoding_CP1255,      zkPDFFontEncoding::kEncoding_CP1257,
    zkPDFFontEncoding::kEncoding_CP1258,      zkPDFFontEncoding::kEncoding_ISO_8859_1,
    zkPDFFontEncoding::kEncoding_ISO_8859_2,  zkPDFFontEncoding::kEncoding_ISO_8859_4,
    zkPDFFontEncoding::kEncoding_ISO_8859_5,  zkPDFFontEncoding::kEncoding_ISO_8859_7,
    zkPDFFontEncoding::kEncoding_ISO_8859_9,  zkPDFFontEncoding::kEncoding_ISO_8859_11,
    zkPDFFontEncoding::kEncoding_ISO_8859_15, zkPDFFontEncoding::kEncoding_ISO_8859_16,
    zkPDFFontEncoding::kEncoding_KOI8_R,      zkPDFFontEncoding::kEncoding_KOI8_U,
};

} // namespace zkGRAPH::testfonts

#endif
