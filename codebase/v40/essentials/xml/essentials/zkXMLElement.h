#ifndef ZK_XML_ELEMENT_H
#define ZK_XML_ELEMENT_H

#include <cstdint>

namespace zkGRAPH {

// Element ids of the drawing markup (the ones the appearance readers look for) and the
// pseudo ids of the nodes that are not elements.
class zkXMLElement {
public:
    zkXMLElement() = delete;

    static constexpr int32_t kXMLPCDATA = -6;
    static constexpr int32_t kXMLCDATA = -5;
    static constexpr int32_t kXMLDOCTYPE = -4;
    static constexpr int32_t kXMLComment = -2;

    static constexpr int32_t kDashStyle = 20;
    static constexpr int32_t kDictionary = 21;
    static constexpr int32_t kGradientLinear = 70;
    static constexpr int32_t kGradientRadial = 71;
    static constexpr int32_t kGradientStop = 72;
    static constexpr int32_t kLineCapEnd = 80;
    static constexpr int32_t kLineCapStart = 81;
    static constexpr int32_t kMetadata = 102;
    static constexpr int32_t kPatternBitmap = 104;
    static constexpr int32_t kPatternBitmapBackColor = 105;
    static constexpr int32_t kPatternBitmapForeColor = 106;
    static constexpr int32_t kPatternHatching = 107;
    static constexpr int32_t kPatternHatchingLine = 108;
    static constexpr int32_t kPatternSymbol = 109;
    static constexpr int32_t kPenBasic = 110;
    static constexpr int32_t kPenMarker = 111;
    static constexpr int32_t kPenText = 112;
    static constexpr int32_t kPenWave = 113;
    static constexpr int32_t kProperty = 116;
    static constexpr int32_t kSolidColor = 127;
    static constexpr int32_t kTextTruncation = 147;
    static constexpr int32_t kTextureImage = 148;
};

} // namespace zkGRAPH

#endif
