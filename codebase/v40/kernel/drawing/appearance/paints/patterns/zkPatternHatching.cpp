/*
 * Builds a hatching paint from its XML element and passes work on to the line families it owns.
 * Construction applies the defaults, then setUp() reads the origin and units attributes and turns
 * each line child into a family through addHatching(). The families compute their own paths, but
 * they depend on this class to hand them the reference size once they have been added. The origin
 * and units are stored and written out here and do not enter the families' geometry.
 */
#include "zkPatternHatching.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPatternHatching::zkPatternHatching(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mOriginX(kOriginXValueDefault, kOriginXTypeDefault),
      mOriginY(kOriginYValueDefault, kOriginYTypeDefault), mPatternUnits(kPatternUnitsDefault)
{
    setUp(node);
}

zkPatternHatching& zkPatternHatching::operator=(zkPatternHatching const& other)
{
    if (this != &other) {
        zkPaint_ABC::operator=(other);
        mOriginX = other.mOriginX;
        mOriginY = other.mOriginY;
        mPatternUnits = other.mPatternUnits;
        // Copies each line with a stroke of its own, so the two hatchings share no stroke.
        mHatchings = other.mHatchings;
    }
    return *this;
}

zkPatternHatching::~zkPatternHatching() = default;

zkPatternHatching* zkPatternHatching::clone() const
{
    return new zkPatternHatching(*this);
}

// Attributes that are absent keep the value held before, and the families found are added to those
// already there, so a second call extends the hatching instead of replacing it.
void zkPatternHatching::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstOriginX:
            mOriginX = attributes.getLength(i);
            break;
        case C::kAttrConstOriginY:
            mOriginY = attributes.getLength(i);
            break;
        case C::kAttrConstPatternUnits:
            mPatternUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kPatternHatchingLine)
            addHatching(node.getChildNode(i));
}

void zkPatternHatching::addHatching(zkXMLNode const& lineNode)
{
    // A growing vector may relocate its lines, so a reference into getHatchings() must not be kept
    // across this call.
    mHatchings.emplace_back(getSettings(), getCounter(), lineNode);
}

// A family starts with a reference length of 1.0, so one added after this call resolves
// percentages against 1.0 until the next call.
void zkPatternHatching::setRefSize(zkSize2D const& size)
{
    zkPaint_ABC::setRefSize(size);
    for (zkPatternHatchingLine& line : mHatchings)
        line.setRefSize(size);
}

zkString_v3 zkPatternHatching::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Ends the descent: with levels 1 the lines below are called with 0 and return empty text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kOriginXValueMin", kOriginXValueMin);
        writer.addConstant(out, "tReal", "kOriginXValueMax", kOriginXValueMax);
        writer.addConstant(out, "tReal", "kOriginXValueDefault", kOriginXValueDefault);
        writer.addConstant(out, "tSInt", "kOriginXTypeDefault", kOriginXTypeDefault);
        writer.addConstant(out, "tReal", "kOriginYValueMin", kOriginYValueMin);
        writer.addConstant(out, "tReal", "kOriginYValueMax", kOriginYValueMax);
        writer.addConstant(out, "tReal", "kOriginYValueDefault", kOriginYValueDefault);
        writer.addConstant(out, "tSInt", "kOriginYTypeDefault", kOriginYTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    // Computed outside the variables block because the base class part needs it too, whichever
    // blocks are selected.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mOriginX", mOriginX);
        writer.addVariable(out, "zkLength", "mOriginY", mOriginY);
        writer.addVariable(out, "tSInt", "mPatternUnits", static_cast<long>(mPatternUnits));
        for (zkPatternHatchingLine const& line : mHatchings)
            out << line.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
