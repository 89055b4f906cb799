#ifndef ZK_TEXT_KERNING_H
#define ZK_TEXT_KERNING_H

#include <bitset>
#include <vector>

#include "zkString_v3.h"
#include "zkTextFixedLength.h"

namespace zkGRAPH {

// The spacing of a run: extra space per word, offsets and rotation per glyph, and the
// length the run is fitted into. Lists shorter than the text repeat their last value.
class zkTextKerning {
public:
    explicit zkTextKerning(zkTextFixedLength const& fixedLength);
    zkTextKerning(std::vector<double> const& wordSpacings,
                  std::vector<double> const& glyphHorizontalOffsets,
                  std::vector<double> const& glyphVerticalOffsets,
                  std::vector<double> const& glyphRotationOffsets);
    zkTextKerning(zkTextKerning const& other);
    zkTextKerning& operator=(zkTextKerning const& other);
    ~zkTextKerning();

    bool hasWordSpacings() const { return !mWordSpacings.empty(); }
    bool hasGlyphHorizontalOffsets() const { return !mGlyphHorizontalOffsets.empty(); }
    bool hasGlyphVerticalOffsets() const { return !mGlyphVerticalOffsets.empty(); }
    bool hasGlyphRotationOffsets() const { return !mGlyphRotationOffsets.empty(); }
    bool hasGlyphOffsets() const;

    // 0 for an empty list, the last value past its end.
    double getWordSpacing(unsigned long index) const;
    double getGlyphHorizontalOffset(unsigned long index) const;
    double getGlyphVerticalOffset(unsigned long index) const;
    double getGlyphRotationOffset(unsigned long index) const;

    zkTextFixedLength const& getFixedLength() const { return mTextFixedLength; }
    // The change flags stay as they are.
    void setFixedLength(zkTextFixedLength const& fixedLength);
    bool hasFixedLength() const { return mTextFixedLength.hasFixedLength(); }
    // A fixed length or any glyph list places glyphs one by one; word spacings do not.
    bool doSplitIntoGlyphs() const;

    // An index above 9 throws std::out_of_range.
    bool hasChanged(unsigned long attributeID) const;
    // Flags 0 to 3 from the four lists compared within 0.001; the fixed length is not
    // compared.
    void markChanges(zkTextKerning const& other);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static constexpr std::size_t kNumOfFlags = 10;

    static double getRepeatingLast(std::vector<double> const& values, unsigned long index);

    std::vector<double> mWordSpacings;
    std::vector<double> mGlyphHorizontalOffsets;
    std::vector<double> mGlyphVerticalOffsets;
    std::vector<double> mGlyphRotationOffsets;
    zkTextFixedLength mTextFixedLength;
    std::bitset<kNumOfFlags> mChangedFlags;
};

} // namespace zkGRAPH

#endif
