#include "zkPatternBitmap.h"

#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

// The predefined pattern of each named one, from white to black.
constexpr long kPatternIDs[zkPatternBitmap::kNumOfPatternConst] = {1, 15, 13, 12, 8, 7,
                                                                    6, 5,  4,  3,  2};

} // namespace

long zkPatternBitmap::getPatternID(unsigned long index)
{
    if (index >= kNumOfPatternConst) {
        zkDictionary info;
        info.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPatternID",
                          __FILE__, info);
    }
    return kPatternIDs[index];
}

std::vector<uint8_t> zkPatternBitmap::getPredefinedPattern(long id)
{
    if (id < 1 || id > static_cast<long>(kNumOfPredefinedPatterns)) {
        zkDictionary info;
        info.addProperty(zkString_v3("kNumOfPredefinedPatterns"),
                         static_cast<unsigned long>(kNumOfPredefinedPatterns));
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPredefinedPattern",
                          __FILE__, info);
    }
    uint8_t const* const row = kPredefinedPatterns[id - 1];
    return std::vector<uint8_t>(row, row + kPredefinedPatternNumOfBytes);
}

std::vector<uint8_t> zkPatternBitmap::getDefaultPattern()
{
    return getPredefinedPattern(getPatternID(kPatternDefault));
}

bool zkPatternBitmap::isValidBitMask(zkString_v3 const& text)
{
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c) && !zkCharUtils::isHexDigit(c))
            return false;
    return true;
}

bool zkPatternBitmap::isValidByteMask(zkString_v3 const& text)
{
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c) && c != L'0' && c != L'1')
            return false;
    return true;
}

bool zkPatternBitmap::isValidMaskSize(unsigned long bits)
{
    return bits == 64 || bits == 256 || bits == 1024;
}

std::vector<bool> zkPatternBitmap::toBitMask(zkString_v3 const& text)
{
    std::vector<bool> bits;
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c))
            bits.push_back(c != L'0');
    return bits;
}

std::vector<uint8_t> zkPatternBitmap::toByteMask(std::vector<bool> const& bits)
{
    std::vector<uint8_t> bytes((bits.size() + kBitsPerByte - 1) / kBitsPerByte, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (!bits[i])
            bytes[i / kBitsPerByte] |= static_cast<uint8_t>(0x80u >> (i % kBitsPerByte));
    return bytes;
}

} // namespace zkGRAPH
