#ifndef ZKPDFSTREAM_H
#define ZKPDFSTREAM_H

#include <cstdint>

namespace zkGRAPH {

// The PDF file writer. Its filter ids name the decoding filter a stream's dictionary declares
// (zkPDFFormat::toFilter writes the entry).
class zkPDFStream {
public:
    static constexpr int32_t kFilterNone = 0;
    static constexpr int32_t kFilterASCIIHex = 1;
    static constexpr int32_t kFilterASCII85 = 2;
    static constexpr int32_t kFilterLZW = 3;
    static constexpr int32_t kFilterFlate = 4;
    static constexpr int32_t kFilterRunLength = 5;
    static constexpr int32_t kFilterCCITTFax = 6;
    static constexpr int32_t kFilterJBIG2 = 7;
    static constexpr int32_t kFilterDCT = 8;
};

} // namespace zkGRAPH

#endif
