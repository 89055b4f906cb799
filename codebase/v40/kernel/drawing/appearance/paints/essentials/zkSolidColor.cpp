/*
 * Reads an optional colour and opacity from a node and hands them out on request. Both start
 * empty, setUp fills those the node gives, and the getters throw for one that is still empty. The
 * dump passes the optionals on as they are, so it works with either value missing.
 */
#include "zkSolidColor.h"

#include "zkAppearanceParts.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkSolidColor::zkSolidColor(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
    setUp(node);
}

zkSolidColor::~zkSolidColor() = default;

zkSolidColor* zkSolidColor::clone() const
{
    return new zkSolidColor(*this);
}

void zkSolidColor::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    // A repeated attribute overwrites the earlier one. A missing attribute clears nothing, so a
    // second setUp with another node keeps the values that node does not mention.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstColor:
            mColor = attributes.getColor(i);
            break;
        case C::kAttrConstOpacity:
            mOpacity = attributes.getRealValue(i);
            break;
        default:
            break;
        }
    }
}

zkColor const& zkSolidColor::getColor() const
{
    if (!mColor)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getColor", __FILE__,
                          zkDictionary());
    // The reference points into this object and must not be used after it is destroyed or assigned
    // from one without a colour.
    return *mColor;
}

double zkSolidColor::getOpacity() const
{
    // Tests for presence, not for the number: a written opacity of 0 is returned as 0.0 and does
    // not throw.
    if (!mOpacity)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getOpacity", __FILE__,
                          zkDictionary());
    return *mOpacity;
}

zkString_v3 zkSolidColor::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        zkAppearanceParts::addOptional(writer, out, "zkColor*", "mColor", mColor);
        zkAppearanceParts::addOptional(writer, out, "tReal*", "mOpacity", mOpacity);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
