/*
 * Holds one colour stop of a gradient and the operations gradients run on their whole list of
 * stops. addStops builds a stop from each matching child element, and the stop's constructor reads
 * its attributes through setUp. Colour and opacity stay apart until getColor joins them, and
 * areOpaque judges that joined colour.
 */
#include "zkGradientStop.h"

#include <algorithm>

#include "zkAppearanceParts.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkGradientStop::zkGradientStop(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : mIdentity(settings, counter, node), mOffset(kOffsetDefault)
{
    // Colour and opacity start out unset, so after this call they have a value just where the
    // element wrote one.
    setUp(node);
}

zkGradientStop::~zkGradientStop() = default;

zkGradientStop* zkGradientStop::clone() const
{
    return new zkGradientStop(*this);
}

void zkGradientStop::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstColor:
            mColor = attributes.getColor(i);
            break;
        case C::kAttrConstOpacity:
            mOpacity = attributes.getRealValue(i);
            break;
        case C::kAttrConstOffset:
            mOffset = attributes.getRealValue(i);
            break;
        default:
            break;
        }
    }
}

zkColor zkGradientStop::getColor() const
{
    // The two are joined at each call, so a stop with an opacity and no colour still gives the
    // default colour with that opacity.
    return zkAppearanceParts::colorWithOpacity(mColor, mOpacity, kColorDefault);
}

bool zkGradientStop::areOpaque(std::vector<zkGradientStop> const& stops)
{
    return std::all_of(stops.begin(), stops.end(),
                       [](zkGradientStop const& stop) { return stop.getColor().isOpaque(); });
}

void zkGradientStop::addStops(std::vector<zkGradientStop>& stops, zkSettings const& settings,
                              zkObjectCounter& counter, zkXMLNode const& node)
{
    // Children of other kinds are passed over and the list is not cleared first. When the vector
    // grows it copies its stops, because the class declares a copy constructor and so has no
    // implicit move.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kGradientStop)
            stops.emplace_back(settings, counter, child);
    }
}

zkString_v3 zkGradientStop::serialize(std::vector<zkGradientStop> const& stops, long target,
                                      long what, long levels, long indent,
                                      zkString_v3 const& path)
{
    zkStreamStringOut out;
    // The stops are siblings and share one level and indent; at levels 0 each gives an empty
    // string, and so does the list.
    for (zkGradientStop const& stop : stops)
        out << stop.serialize(target, what, levels, indent, path);
    return out.getString();
}

zkString_v3 zkGradientStop::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kOffsetDefault", kOffsetDefault);
        writer.addConstant(out, "tSInt", "kColorDefault", kColorDefault);
        writer.addConstant(out, "tReal", "kOpacityDefault", kOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tReal", "mOffset", mOffset);
        // Colour and opacity are passed on as optionals, so an unset one is not dumped as if the
        // default had been written.
        zkAppearanceParts::addOptional(writer, out, "zkColor*", "mColor", mColor);
        zkAppearanceParts::addOptional(writer, out, "tReal*", "mOpacity", mOpacity);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
