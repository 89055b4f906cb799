#ifndef ZKCOLORPALETTE_H
#define ZKCOLORPALETTE_H

#include <cstdint>
#include <vector>

#include "zkColor.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A numbered list of colours: the classic palette (88 colours in a grid of 8 rows and 11
// columns), the web palette (216 colours in steps of 0x33) or a list its creator supplies.
// The two built-in palettes read the tables the old-generation palette holds.
class zkColorPalette {
public:
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kClassic = 1;
    static constexpr int32_t kWeb = 2;
    static constexpr uint32_t kNumOfClassicColors = 88;
    static constexpr uint32_t kNumOfWebColors = 216;

    // Only kClassic and kWeb; any other id throws zkException (kIndexOutOfRange).
    explicit zkColorPalette(long paletteID);
    explicit zkColorPalette(const std::vector<zkColor>& colors);
    zkColorPalette(const zkColorPalette& other) = default;
    zkColorPalette& operator=(const zkColorPalette& other);
    ~zkColorPalette() = default;

    long getPaletteID() const { return mPaletteID; }
    // No wrap-around: an index at or beyond the count throws zkException (kIndexOutOfRange).
    zkColor getColor(unsigned long index) const;
    unsigned long getNumOfColors() const;

    bool operator==(const zkColorPalette& other) const;
    bool operator!=(const zkColorPalette& other) const { return !(*this == other); }

    // One line per colour: the index, ": " and the colour's text with the pattern.
    zkString_v3 toString(const zkString_v3& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    int32_t mPaletteID;
    std::vector<zkColor> mUserDefinedColors;
};

} // namespace zkGRAPH

#endif
