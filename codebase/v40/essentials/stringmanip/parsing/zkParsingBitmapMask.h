#ifndef ZK_PARSING_BITMAP_MASK_H
#define ZK_PARSING_BITMAP_MASK_H

#include <cstdint>
#include <vector>

#include "zkDictionary.h"
#include "zkParsingStatus.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads the pixel pattern of a bitmap pattern paint: a named grey level ("white", "gray10"
// to "gray90", "black"), the number of a predefined pattern (1 to 64), bitmask(bits) with
// one character per pixel ("0" the back colour, any other hex digit the fore colour) or
// bytemask(bits) with one 0 or 1 per row of eight pixels. The result is a byte mask of the
// bitmap pattern paint; it starts as the default pattern, which stays when the text fails.
class zkParsingBitmapMask {
public:
    zkParsingBitmapMask(zkSettingsSource const& settings, zkString_v3 const& text);
    zkParsingBitmapMask(zkParsingBitmapMask const&) = delete;
    zkParsingBitmapMask& operator=(zkParsingBitmapMask const&) = delete;
    ~zkParsingBitmapMask();

    std::vector<uint8_t> const& getBitmapMask() const { return mBitmapMask; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();
    void parseBitMask();
    void parseByteMask();
    // The one argument of bitmask or bytemask, false when there is none to use.
    bool readMaskArgument(zkString_v3& argument);

    zkTokenizer mTokenizer;
    std::vector<uint8_t> mBitmapMask;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
