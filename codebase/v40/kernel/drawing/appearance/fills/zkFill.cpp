/*
 * Holds an optional colour, an optional opacity and at most one owned paint, and answers which of
 * them applies. Unset values stay unset rather than taking their defaults, because useSolidColor
 * has to know whether a colour was given. The default colour comes in only when getSolidColor is
 * asked.
 */
#include "zkFill.h"

#include "zkAppearanceParts.h"
#include "zkPaintFactory.h"
#include "zkPaint_ABC.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkFill::zkFill(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
    setUp(node);
}

// Both optionals are set here, so useSolidColor stays true even if a paint is added later.
zkFill::zkFill(zkSettings const& settings, zkObjectCounter& counter, zkColor const& color,
               double opacity)
    : mIdentity(settings, counter, zkXMLElement::kFill), mColor(color), mOpacity(opacity)
{
}

zkFill::zkFill(zkFill const& other)
    : mIdentity(other.mIdentity), mColor(other.mColor), mOpacity(other.mOpacity),
      mPaint(zkAppearanceParts::cloneOf(other.mPaint))
{
}

zkFill& zkFill::operator=(zkFill const& other)
{
    if (this != &other) {
        // Cloned first, so a failing clone leaves the fill unchanged.
        std::unique_ptr<zkPaint_ABC> paint = zkAppearanceParts::cloneOf(other.mPaint);
        mIdentity = other.mIdentity;
        mColor = other.mColor;
        mOpacity = other.mOpacity;
        mPaint = std::move(paint);
    }
    return *this;
}

zkFill::~zkFill() = default;

zkFill* zkFill::clone() const
{
    return new zkFill(*this);
}

// Each child with a non-negative element id goes to setPaint, which replaces the paint. With
// several children the last one decides, even if it names no paint.
void zkFill::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == C::kAttrConstColor)
            mColor = attributes.getColor(i);
        else if (attributes.getID(i) == C::kAttrConstOpacity)
            mOpacity = attributes.getRealValue(i);
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            setPaint(node.getChildNode(i));
}

void zkFill::setPaint(zkXMLNode const& node)
{
    // The old paint is gone before the new one is created, so it does not come back if creation
    // fails.
    mPaint.reset();
    mPaint = zkPaintFactory::createPaint(getSettings(), getCounter(), node);
}

bool zkFill::useSolidColor() const
{
    // Tests whether a colour is present, not its value: colour alone, colour with paint, and
    // neither all give true; only a paint without a colour gives false.
    return mColor || !mPaint;
}

zkColor zkFill::getSolidColor() const
{
    return zkAppearanceParts::colorWithOpacity(mColor, mOpacity, kColorDefault);
}

zkPaint_ABC const& zkFill::getPaint() const
{
    return zkAppearanceParts::partOf(mPaint, "getPaint", __FILE__, __LINE__);
}

// The size is passed on and not stored, so a paint set afterwards has not received it; call this
// again after setPaint.
void zkFill::setRefSize(zkSize2D const& size)
{
    if (mPaint)
        zkPaintFactory::setRefSize(*mPaint, size);
}

zkString_v3 zkFill::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kColorDefault", kColorDefault);
        writer.addConstant(out, "tReal", "kOpacityDefault", kOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        zkAppearanceParts::addOptional(writer, out, "zkColor*", "mColor", mColor);
        zkAppearanceParts::addOptional(writer, out, "tReal*", "mOpacity", mOpacity);
        // A missing paint is written as an explicit null, so the dump still shows the member.
        if (mPaint)
            out << zkPaintFactory::serialize(*mPaint, target, what, levels - 1, indent + 1,
                                             writer.getNewPath(path, __FILE__));
        else
            writer.addVariable(out, "zkPaint_ABC*", "mPaint", "ZK_NULL_PTR");
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
