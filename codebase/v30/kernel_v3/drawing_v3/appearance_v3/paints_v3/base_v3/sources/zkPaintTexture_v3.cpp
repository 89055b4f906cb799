/*
 * Owns a cloned texture and two lists of anchor offsets, and works out which part of a rectangle a
 * band covers. getDestinationRect prefers the horizontal list, falls back to the vertical one, and
 * yields a zero rectangle when both are empty. Band indexes are checked there, while the setters
 * store the lists as given. The offsets take part in copying, equality and serialize beside the
 * texture.
 */
#include "zkPaintTexture_v3.h"

#include "zkPaintPart_v3.h"

#include <cmath>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Compares entry by entry with an absolute tolerance: 0.5 and 0.50005 are near, 0.5 and 0.5002 are
// not. Lists of different length never match, nor do lists with a NaN, because the negated < is
// true for it.
bool areNear(std::vector<double> const& a, std::vector<double> const& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) < 0.0001))
            return false;
    return true;
}

// The band between offsets i and i + 1 of a list.
void checkBandIndex(unsigned long line, unsigned long i, std::vector<double> const& offsets)
{
    // A band needs an offset on both sides, so n offsets make n - 1 bands. With {0, 0.25, 1},
    // index 1 passes since 2 < 3, while index 2 throws and reports 2 and 3, the index and the
    // number of offsets.
    if (i + 1 < offsets.size())
        return;
    zkStreamStringOut info;
    info << static_cast<long>(static_cast<uint32_t>(i)) << ' '
         << static_cast<long>(offsets.size());
    throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, line, "getDestinationRect",
                                __FILE__, info.getString());
}

} // namespace

zkPaintTexture_v3::zkPaintTexture_v3(zkTexturePattern_v3 const& texture)
    : mTexture(texture.clone())
{
}

zkPaintTexture_v3::zkPaintTexture_v3(zkTextureImage_v3 const& texture)
    : mTexture(texture.clone())
{
}

zkPaintTexture_v3::zkPaintTexture_v3(zkPaintTexture_v3 const& other)
    : zkPaintABC_v3(other),
      mTexture(zkClonePart_v3(other.mTexture)),
      mHorizontalAnchorOffsets(other.mHorizontalAnchorOffsets),
      mVerticalAnchorOffsets(other.mVerticalAnchorOffsets)
{
}

zkPaintTexture_v3& zkPaintTexture_v3::operator=(zkPaintTexture_v3 const& other)
{
    if (this != &other) {
        // The three copies are made before a member changes; the move and swaps after them do not
        // throw, so a failed copy leaves this paint as it was.
        std::unique_ptr<zkTextureABC_v3> copy = zkClonePart_v3(other.mTexture);
        std::vector<double> horizontal = other.mHorizontalAnchorOffsets;
        std::vector<double> vertical = other.mVerticalAnchorOffsets;
        mTexture = std::move(copy);
        mHorizontalAnchorOffsets.swap(horizontal);
        mVerticalAnchorOffsets.swap(vertical);
    }
    return *this;
}

zkPaintTexture_v3::~zkPaintTexture_v3() = default;

zkPaintTexture_v3* zkPaintTexture_v3::clone() const
{
    return new zkPaintTexture_v3(*this);
}

long zkPaintTexture_v3::getClassID() const
{
    return zkPartClassID_v3(mTexture);
}

bool zkPaintTexture_v3::hasPaint() const
{
    return zkPartHasPaint_v3(mTexture);
}

zkTexturePattern_v3 const* zkPaintTexture_v3::getTexturePattern() const
{
    return zkPartAs_v3<zkTexturePattern_v3>(mTexture, zkPaintConstants_v3::kTexturePattern);
}

zkTextureImage_v3 const* zkPaintTexture_v3::getTextureImage() const
{
    return zkPartAs_v3<zkTextureImage_v3>(mTexture, zkPaintConstants_v3::kTextureImage);
}

void zkPaintTexture_v3::setHorizontalAnchorOffsets(std::vector<double> const& offsets)
{
    // A list with one offset is accepted but has no band, so getDestinationRect throws for it.
    mHorizontalAnchorOffsets = offsets;
}

void zkPaintTexture_v3::setVerticalAnchorOffsets(std::vector<double> const& offsets)
{
    mVerticalAnchorOffsets = offsets;
}

zkRect2D zkPaintTexture_v3::getDestinationRect(zkRect2D const& rect, unsigned long first,
                                               unsigned long second) const
{
    double const l = rect.getLeft();
    double const t = rect.getTop();
    double const w = rect.getWidth();
    double const h = rect.getHeight();
    // The horizontal list wins if both are set, and it is indexed by second; first then goes
    // unused and unchecked. For left 10, width 200, offsets {0, 0.25, 1} and second 1, the band
    // starts at 10 + 0.25 * 200 = 60 and is 0.75 * 200 = 150 wide, with top and height kept.
    if (!mHorizontalAnchorOffsets.empty()) {
        checkBandIndex(__LINE__, second, mHorizontalAnchorOffsets);
        double const x0 = mHorizontalAnchorOffsets[second];
        double const x1 = mHorizontalAnchorOffsets[second + 1];
        return zkRect2D(l + x0 * w, t, (x1 - x0) * w, h);
    }
    // Here first selects the band: top 20, height 50, offsets {0, 0.4, 1} and first 0 give top 20
    // and height 20.
    if (!mVerticalAnchorOffsets.empty()) {
        checkBandIndex(__LINE__, first, mVerticalAnchorOffsets);
        double const y0 = mVerticalAnchorOffsets[first];
        double const y1 = mVerticalAnchorOffsets[first + 1];
        return zkRect2D(l, t + y0 * h, w, (y1 - y0) * h);
    }
    // Without offsets the result is a zero rectangle, not the rect passed in, and neither index is
    // checked.
    return zkRect2D(0.0, 0.0, 0.0, 0.0);
}

bool zkPaintTexture_v3::operator==(zkPaintTexture_v3 const& other) const
{
    // Tested ahead of the pointers, since two null textures may still carry different offsets.
    if (!areNear(mHorizontalAnchorOffsets, other.mHorizontalAnchorOffsets) ||
        !areNear(mVerticalAnchorOffsets, other.mVerticalAnchorOffsets))
        return false;
    if (mTexture.get() == other.mTexture.get())
        return true;
    if (!mTexture || !other.mTexture || getClassID() != other.getClassID())
        return false;
    switch (getClassID()) {
    case zkPaintConstants_v3::kTexturePattern:
        return *getTexturePattern() == *other.getTexturePattern();
    case zkPaintConstants_v3::kTextureImage:
        return *getTextureImage() == *other.getTextureImage();
    default:
        return false;
    }
}

zkString_v3 zkPaintTexture_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // Written directly, so the offsets appear even at levels 1, where the texture receives 0.
        writer.addVariable(out, "std::vector<tReal>", "mHorizontalAnchorOffsets",
                           mHorizontalAnchorOffsets);
        writer.addVariable(out, "std::vector<tReal>", "mVerticalAnchorOffsets",
                           mVerticalAnchorOffsets);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        if (getTexturePattern())
            out << getTexturePattern()->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (getTextureImage())
            out << getTextureImage()->serialize(target, what, levels - 1, indent + 1, subPath);
        else
            writer.addVariable(out, "zkTextureABC_v3*", "mTexture", "ZK_NULL_PTR");
        out << zkPaintABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
