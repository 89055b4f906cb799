/*
 * Holds UTF-16 text made either from ready units or from a Pascal string, whose first byte gives
 * the count of the bytes after it.
 */
#include "zkUTF16String.h"

#include <algorithm>
#include <utility>

namespace zkGRAPH {

zkUTF16String::zkUTF16String(std::u16string units) : mUnits(std::move(units))
{
}

std::unique_ptr<zkUTF16String> zkUTF16String::createWithPascalString(unsigned char const* buffer)
{
    if (buffer == nullptr)
        return nullptr;
    std::u16string units;
    units.reserve(buffer[0]);
    // Widening each byte is the whole decoding: 0xE9 becomes U+00E9.
    for (unsigned i = 1; i <= buffer[0]; ++i)
        units.push_back(static_cast<char16_t>(buffer[i]));
    return std::make_unique<zkUTF16String>(std::move(units));
}

long zkUTF16String::getLength() const
{
    return static_cast<long>(mUnits.size());
}

void zkUTF16String::getCharacters(long start, long count, char16_t* out) const
{
    if (out == nullptr || start < 0 || count <= 0 || start >= getLength())
        return;
    // With 5 units, start 3 and count 10, end is 5 and two units are copied.
    long const end = std::min(getLength(), start + count);
    std::copy(mUnits.begin() + start, mUnits.begin() + end, out);
}

std::u16string const& zkUTF16String::getUnits() const
{
    return mUnits;
}

} // namespace zkGRAPH
