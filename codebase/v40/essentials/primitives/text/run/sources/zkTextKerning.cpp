#include "zkTextKerning.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextKerning::zkTextKerning(zkTextFixedLength const& fixedLength)
    : mTextFixedLength(fixedLength)
{
    mChangedFlags.set();
}

zkTextKerning::zkTextKerning(std::vector<double> const& wordSpacings,
                             std::vector<double> const& glyphHorizontalOffsets,
                             std::vector<double> const& glyphVerticalOffsets,
                             std::vector<double> const& glyphRotationOffsets)
    : mWordSpacings(wordSpacings), mGlyphHorizontalOffsets(glyphHorizontalOffsets),
      mGlyphVerticalOffsets(glyphVerticalOffsets), mGlyphRotationOffsets(glyphRotationOffsets),
      mTextFixedLength()
{
    mChangedFlags.set();
}

zkTextKerning::zkTextKerning(zkTextKerning const& other) = default;

zkTextKerning& zkTextKerning::operator=(zkTextKerning const& other) = default;

zkTextKerning::~zkTextKerning() = default;

bool zkTextKerning::hasGlyphOffsets() const
{
    return hasGlyphHorizontalOffsets() || hasGlyphVerticalOffsets() || hasGlyphRotationOffsets();
}

double zkTextKerning::getRepeatingLast(std::vector<double> const& values, unsigned long index)
{
    if (values.empty())
        return 0.0;
    return index < values.size() ? values[index] : values.back();
}

double zkTextKerning::getWordSpacing(unsigned long index) const
{
    return getRepeatingLast(mWordSpacings, index);
}

double zkTextKerning::getGlyphHorizontalOffset(unsigned long index) const
{
    return getRepeatingLast(mGlyphHorizontalOffsets, index);
}

double zkTextKerning::getGlyphVerticalOffset(unsigned long index) const
{
    return getRepeatingLast(mGlyphVerticalOffsets, index);
}

double zkTextKerning::getGlyphRotationOffset(unsigned long index) const
{
    return getRepeatingLast(mGlyphRotationOffsets, index);
}

void zkTextKerning::setFixedLength(zkTextFixedLength const& fixedLength)
{
    mTextFixedLength = fixedLength;
}

bool zkTextKerning::doSplitIntoGlyphs() const
{
    return hasFixedLength() || hasGlyphOffsets();
}

bool zkTextKerning::hasChanged(unsigned long attributeID) const
{
    return mChangedFlags.test(attributeID);
}

void zkTextKerning::markChanges(zkTextKerning const& other)
{
    std::vector<double> const* const mine[] = {&mWordSpacings, &mGlyphHorizontalOffsets,
                                               &mGlyphVerticalOffsets, &mGlyphRotationOffsets};
    std::vector<double> const* const theirs[] = {
        &other.mWordSpacings, &other.mGlyphHorizontalOffsets, &other.mGlyphVerticalOffsets,
        &other.mGlyphRotationOffsets};
    for (std::size_t i = 0; i < 4; ++i)
        mChangedFlags.set(i, !zkMath::isEqual001(*mine[i], *theirs[i]));
}

zkString_v3 zkTextKerning::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<tReal>", "mWordSpacings          ", mWordSpacings);
        writer.addVariable(out, "std::vector<tReal>", "mGlyphHorizontalOffsets",
                           mGlyphHorizontalOffsets);
        writer.addVariable(out, "std::vector<tReal>", "mGlyphVerticalOffsets  ",
                           mGlyphVerticalOffsets);
        writer.addVariable(out, "std::vector<tReal>", "mGlyphRotationOffsets  ",
                           mGlyphRotationOffsets);
        writer.addVariable(out, "tChar", "mChangedFlags          ",
                           mChangedFlags.to_string().c_str());
        out << mTextFixedLength.serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
