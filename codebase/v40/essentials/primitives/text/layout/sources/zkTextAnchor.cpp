/*
 * Carries an anchor point, two alignments and two size limits for a text, and answers whether each
 * limit applies. The limits are stored as given and judged only when doAdjust or doTruncate is
 * asked, so the getters also return values that count as no limit.
 */
#include "zkTextAnchor.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Sizes up to this count as none.
constexpr double kNoSize = 0.01;

} // namespace

zkTextAnchor::zkTextAnchor(zkPoint2D const& anchorPoint, long hAlignment, long vAlignment,
                           double maxWidth, double maxHeight)
    : mAnchorPoint(anchorPoint), mHAlignment(hAlignment), mVAlignment(vAlignment),
      mMaxWidth(maxWidth), mMaxHeight(maxHeight)
{
}

zkTextAnchor::zkTextAnchor(zkTextAnchor const& other) = default;

zkTextAnchor& zkTextAnchor::operator=(zkTextAnchor const& other) = default;

zkTextAnchor::~zkTextAnchor() = default;

bool zkTextAnchor::doAdjust() const
{
    // The comparison is strict: 0.01 itself, zero and negative widths mean no limit, while 0.02 is
    // already one.
    return mMaxWidth > kNoSize;
}

bool zkTextAnchor::doTruncate() const
{
    // Height is judged apart from width, so a text can be limited in one direction alone.
    return mMaxHeight > kNoSize;
}

zkString_v3 zkTextAnchor::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPoint2D", "mAnchorPoint", mAnchorPoint);
        writer.addVariable(out, "tSInt", "mHAlignment ", mHAlignment);
        writer.addVariable(out, "tSInt", "mVAlignment ", mVAlignment);
        writer.addVariable(out, "tReal", "mMaxWidth   ", mMaxWidth);
        writer.addVariable(out, "tReal", "mMaxHeight  ", mMaxHeight);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
