#ifndef ZK_ENCODE_CONSTANTS_H
#define ZK_ENCODE_CONSTANTS_H

#include <cstdint>

namespace zkGRAPH {

// How the bytes of a stream are encoded.
class zkEncodeConstants {
public:
    zkEncodeConstants() = delete;

    static constexpr int32_t kNone = 0;
    static constexpr int32_t kFlate = 1;
    static constexpr int32_t kBase64 = 2;
    static constexpr int32_t kAscii85 = 3;
    static constexpr int32_t kNumOfEncodeConst = 4;
    static constexpr char const* kEncodeNames[kNumOfEncodeConst] = {"none", "flate", "base64",
                                                                    "ascii85"};
    // The line length that turns off line breaks in text encodings.
    static constexpr uint32_t kInsertNoLineBreaks = 0;

    static constexpr long cBase64() { return kBase64; }
};

} // namespace zkGRAPH

#endif
