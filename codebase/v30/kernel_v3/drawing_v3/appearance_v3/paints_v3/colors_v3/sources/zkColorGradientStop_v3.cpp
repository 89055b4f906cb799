/*
 * Implements one colour stop, which pairs a colour with a position and carries metadata for its
 * name. A stop is built from values or read from markup, and both ways end in the same three
 * fields. The value constructor and setOffset clamp the position, while setUp stores what the
 * markup says.
 */
#include "zkColorGradientStop_v3.h"

#include "zkMath.h"
#include "zkDictionary_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkColorGradientStop_v3::zkColorGradientStop_v3() : mOffset(kDefaultOffset)
{
}

// Delegating to the default constructor gives the offset a value first, because setUp writes just
// the attributes it finds.
zkColorGradientStop_v3::zkColorGradientStop_v3(zkXMLNode const& node) : zkColorGradientStop_v3()
{
    setUp(node);
}

void zkColorGradientStop_v3::setUp(zkXMLNode const& node)
{
    double opacity = 1.0;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstColor)
            mColor = attributes.getColor(i);
        else if (id == zkXMLConstants::kAttrConstOpacity)
            opacity = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstOffset)
            mOffset = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName,
                          attributes.getString(i));
    }
    // The opacity is applied after the loop so that the order of the attributes does not matter: a
    // colour read later would otherwise replace the scaled alpha. An alpha of 0.8 with an opacity
    // of 0.5 becomes 0.4; without an opacity the factor is 1.
    mColor.setAlpha(mColor.getAlpha() * opacity);
}

zkColorGradientStop_v3::zkColorGradientStop_v3(zkColor const& color, double offset)
    : mColor(color), mOffset(zkMath::clamp(offset, 0.0, 1.0))
{
}

zkColorGradientStop_v3::zkColorGradientStop_v3(zkColorGradientStop_v3 const& other) = default;

zkColorGradientStop_v3& zkColorGradientStop_v3::operator=(zkColorGradientStop_v3 const& other)
{
    if (this != &other) {
        mColor = other.mColor;
        mOffset = other.mOffset;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkColorGradientStop_v3::~zkColorGradientStop_v3() = default;

void zkColorGradientStop_v3::setColor(zkColor const& color)
{
    mColor = color;
}

void zkColorGradientStop_v3::setOffset(double offset)
{
    mOffset = zkMath::clamp(offset, 0.0, 1.0);
}

bool zkColorGradientStop_v3::operator==(zkColorGradientStop_v3 const& other) const
{
    // The tolerance means equality does not carry over: offsets 0, 0.00008 and 0.00016 match
    // pairwise as neighbours, but the first and the last differ.
    return mColor == other.mColor && zkMath::isEqual0001(mOffset, other.mOffset);
}

bool zkColorGradientStop_v3::operator!=(zkColorGradientStop_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkColorGradientStop_v3::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    // A count of 0 ends the nesting with an empty text; the metadata below gets one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkColor", "mColor",
                           zkString_v3(zkDictionary_v3::toText(mColor)));
        writer.addVariable(out, "tReal", "mOffset", mOffset);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
