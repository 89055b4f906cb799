/*
 * Builds one family of parallel lines from explicit values, from a predefined index or from a
 * markup node, and answers the spacing and angle of the predefined families. The two static
 * lookups feed the predefined constructor and reject an index of 7 or more. Only the constructor
 * with explicit values raises a spacing to the floor; the other routes store what they are given.
 * The lines themselves are laid out by zkPatternHatching_v3 from the values held here.
 */
#include "zkPatternHatchingItem_v3.h"

#include <algorithm>

#include "zkMath.h"
#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

constexpr unsigned long kNumOfPredefinedHatchings = 7;

// Callers pass their own __LINE__, since the macro used here would report this helper's line. The
// noreturn mark lets getPredefinedHatchingAngle end in its default case without returning a value.
[[noreturn]] void throwUnknownIndex(unsigned long line, char const* function,
                                    unsigned long index)
{
    zkThrowPaintIndex_v3(line, function, __FILE__, index, kNumOfPredefinedHatchings);
}

} // namespace

// The spacing of 0.0 lies below kMinOffset; zkPatternHatching_v3::getHatchingPath raises it when
// it lays out the lines.
zkPatternHatchingItem_v3::zkPatternHatchingItem_v3()
    : mStroke(), mOffset(0.0), mAngle(0.0), mOrigin(0.0), mMetadata()
{
}

// A spacing of 0.02 becomes 0.1, while 6.0 stays. NaN passes through std::max unchanged, because
// comparing it with the floor is false.
zkPatternHatchingItem_v3::zkPatternHatchingItem_v3(zkStroke_v3 const& stroke, double offset,
                                                   double angle, double origin)
    : mStroke(stroke),
      mOffset(std::max(offset, kMinOffset)),
      mAngle(angle),
      mOrigin(origin),
      mMetadata()
{
}

// The spacing is looked up before the angle, in the order of the members, so an unknown index
// throws from getPredefinedHatchingOffset.
zkPatternHatchingItem_v3::zkPatternHatchingItem_v3(unsigned long index, unsigned long item,
                                                   zkStroke_v3 const& stroke)
    : mStroke(stroke),
      mOffset(getPredefinedHatchingOffset(index)),
      mAngle(getPredefinedHatchingAngle(index, item)),
      mOrigin(0.0),
      mMetadata()
{
}

// Values the node does not give keep these defaults. The stroke stays a default one, as setUp
// reads attributes only for angle, spacing, phase and name.
zkPatternHatchingItem_v3::zkPatternHatchingItem_v3(zkXMLNode const& node)
    : mStroke(), mOffset(kMinOffset), mAngle(0.0), mOrigin(0.0), mMetadata()
{
    setUp(node);
}

// Markup spacing has no lower limit here; drawing raises it to the floor.
void zkPatternHatchingItem_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstAngle:
            mAngle = attributes.getRealValue(i);
            break;
        // The names cross over here: the gap attribute is the spacing kept in mOffset, while the
        // offset attribute is the phase kept in mOrigin.
        case zkXMLConstants::kAttrConstGap:
            mOffset = attributes.getRealValue(i);
            break;
        case zkXMLConstants::kAttrConstOffset:
            mOrigin = attributes.getRealValue(i);
            break;
        case zkXMLConstants::kAttrConstID:
            mMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName,
                          attributes.getString(i));
            break;
        default:
            break;
        }
    }
}

zkPatternHatchingItem_v3::zkPatternHatchingItem_v3(zkPatternHatchingItem_v3 const& other) =
    default;

zkPatternHatchingItem_v3& zkPatternHatchingItem_v3::operator=(
    zkPatternHatchingItem_v3 const& other)
{
    if (this != &other) {
        mStroke = other.mStroke;
        mOffset = other.mOffset;
        mAngle = other.mAngle;
        mOrigin = other.mOrigin;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkPatternHatchingItem_v3::~zkPatternHatchingItem_v3() = default;

double zkPatternHatchingItem_v3::getPredefinedHatchingOffset(unsigned long index)
{
    if (index >= kNumOfPredefinedHatchings)
        throwUnknownIndex(__LINE__, "getPredefinedHatchingOffset", index);
    // Predefined hatching 0 has no lines, so it makes no item with the 0.0; indices 1 to 6 share
    // one spacing.
    return index == 0 ? 0.0 : 6.0;
}

double zkPatternHatchingItem_v3::getPredefinedHatchingAngle(unsigned long index,
                                                            unsigned long item)
{
    // Indices 5 and 6 cross two families, so item selects the direction: for index 5, item 0 gives
    // 0.0 and item 1 gives kPi050. The other indices ignore item. It is not range checked, and a
    // value other than 1 gets the first angle.
    switch (index) {
    case 0:
    case 1:
        return 0.0;
    case 2:
        return zkMath::kPi050;
    case 3:
        return -zkMath::kPi025;
    case 4:
        return zkMath::kPi025;
    case 5:
        return item == 1 ? zkMath::kPi050 : 0.0;
    case 6:
        return item == 1 ? zkMath::kPi025 : -zkMath::kPi025;
    default:
        throwUnknownIndex(__LINE__, "getPredefinedHatchingAngle", index);
    }
}

zkString_v3 zkPatternHatchingItem_v3::serialize(long target, long what, long levels,
                                                long indent, zkString_v3 const& path) const
{
    // The level count drops by one for each nested object, so with 1 this item writes its own
    // numbers and passes 0 to its stroke and metadata.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mOffset", mOffset);
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "tReal", "mOrigin", mOrigin);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mStroke.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
