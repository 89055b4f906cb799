#ifndef ZK_XML_CONSTANTS_H
#define ZK_XML_CONSTANTS_H

#include <cstdint>

namespace zkGRAPH {

// The scalar kinds of markup values, by the names their dumps give them.
using tBool = bool;
using tByte = uint8_t;
using tUInt = uint32_t;
using tSInt = int32_t;
using tReal = double;

// Attribute ids of the drawing markup (the ones the appearance readers look for).
class zkXMLConstants {
public:
    zkXMLConstants() = delete;

    static constexpr int32_t kAttrConstID = 1;
    static constexpr int32_t kAttrConstGap = 1025;
    static constexpr int32_t kAttrConstPosition = 1016;
    static constexpr int32_t kAttrConstOffset = 1031;
    static constexpr int32_t kAttrConstIndent = 1034;
    static constexpr int32_t kAttrConstAngle = 1053;
    static constexpr int32_t kAttrConstEllipsisGlyph = 1103;
    static constexpr int32_t kAttrConstColor = 2001;
    static constexpr int32_t kAttrConstOpacity = 2002;
    static constexpr int32_t kAttrConstPenWaveLength = 2106;
    static constexpr int32_t kAttrConstPenWaveAmplitude = 2107;
    static constexpr int32_t kAttrConstPenTextRepeat = 2108;
    static constexpr int32_t kAttrConstPenTextGap = 2109;
    static constexpr int32_t kAttrConstPenMarkerGap = 2110;
};

} // namespace zkGRAPH

#endif
