#ifndef ZK_STREAM_CONSTANTS_H
#define ZK_STREAM_CONSTANTS_H

namespace zkGRAPH {

// Number bases and notations of the text stream.
class zkStreamConstants {
public:
    zkStreamConstants() = delete;

    static constexpr long kDec = 1;
    static constexpr long kHex = 2;
    static constexpr long kOct = 3;

    static constexpr long kFixed = 1;
    static constexpr long kScientific = 2;
};

} // namespace zkGRAPH

#endif
