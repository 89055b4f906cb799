/*
 * Describes a drop shadow by colour, offsets and blur, and answers whether it would show at all.
 * That answer is worked out lazily: the constructors and setters mark it as outdated, and the next
 * hasShadow call computes and keeps it. Comparison and serialization use the three values
 * themselves and leave the kept answer out.
 */
#include "zkFilterDropShadow_OLD.h"

#include <cmath>
#include <initializer_list>
#include <locale>
#include <sstream>

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
// An offset of this size or less, in either direction, counts as no offset.
constexpr double kMinOffset = 0.0001;

zkString_v3 numbers(std::initializer_list<double> values)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a point whatever the global locale is. The values
    // 0.5, 0 and 1 become "0.5 0 1".
    text.imbue(std::locale::classic());
    for (double v : values)
        text << (text.tellp() > 0 ? " " : "") << v;
    return zkString_v3(text.str());
}
} // namespace

// No colour, no offsets, no blur: a paint's record reports no shadow until set.
zkFilterDropShadow_OLD::zkFilterDropShadow_OLD() : mBlur(0.0), mHasShadow(false), mNeedsCheck(true)
{
}

zkFilterDropShadow_OLD::zkFilterDropShadow_OLD(const zkColor& color, const zkPoint2D& offsets,
                                               double blur)
    : mColor(color), mOffsets(offsets), mBlur(blur < 0.0 ? 0.0 : blur), mHasShadow(false),
      mNeedsCheck(true)
{
}

double zkFilterDropShadow_OLD::getOffsetX() const { return mOffsets.getX(); }
double zkFilterDropShadow_OLD::getOffsetY() const { return mOffsets.getY(); }

void zkFilterDropShadow_OLD::setColor(const zkColor& color)
{
    mColor = color;
    mNeedsCheck = true;
}

void zkFilterDropShadow_OLD::setOffsets(const zkPoint2D& offsets)
{
    mOffsets = offsets;
    mNeedsCheck = true;
}

void zkFilterDropShadow_OLD::setBlur(double blur)
{
    // A negative blur is stored as 0, as in the constructor.
    mBlur = blur < 0.0 ? 0.0 : blur;
    mNeedsCheck = true;
}

// A const call may update the two mutable members, so a new setter must set mNeedsCheck or the old
// answer stays.
bool zkFilterDropShadow_OLD::hasShadow() const
{
    if (mNeedsCheck)
        calculateHasShadow();
    return mHasShadow;
}

void zkFilterDropShadow_OLD::calculateHasShadow() const
{
    // One offset above the limit is enough, given a colour. Blur plays no part: a blurred shadow
    // with offsets 0, 0 reports none.
    mHasShadow = mColor.hasColor() && (std::fabs(mOffsets.getX()) > kMinOffset ||
                                       std::fabs(mOffsets.getY()) > kMinOffset);
    mNeedsCheck = false;
}

bool zkFilterDropShadow_OLD::operator==(const zkFilterDropShadow_OLD& other) const
{
    // Blur is compared with a tolerance, so values that differ by rounding can still be equal.
    return mColor == other.mColor && mOffsets == other.mOffsets &&
           zkMath::isEqual0001(mBlur, other.mBlur);
}

zkString_v3 zkFilterDropShadow_OLD::serialize(long target, long what, long levels, long indent,
                                              const zkString_v3& path) const
{
    // Zero levels ends the nesting with an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "codebase/old/Basics_OLD/Sources/zkFilterDropShadow_OLD");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkColor  ", "mColor  ",
                           numbers({mColor.getRGBRed(), mColor.getRGBGreen(), mColor.getRGBBlue(),
                                    mColor.getAlpha()}));
        writer.addVariable(out, "zkPoint2D", "mOffsets", numbers({mOffsets.x, mOffsets.y}));
        writer.addVariable(out, "tReal    ", "mBlur   ", mBlur);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
