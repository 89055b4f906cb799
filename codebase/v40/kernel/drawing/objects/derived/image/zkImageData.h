#ifndef ZK_IMAGE_DATA_H
#define ZK_IMAGE_DATA_H

#include "zkEncodeConstants.h"
#include "zkImageProperties.h"

namespace zkGRAPH {

// The data of a picture as a document writes it: PNG in base64 is the only form read.
class zkImageData {
public:
    zkImageData() = delete;

    static constexpr long kFormatDefault = zkImageProperties::cImageFormatPNG();
    static constexpr long kEncodingDefault = zkEncodeConstants::cBase64();
};

} // namespace zkGRAPH

#endif
