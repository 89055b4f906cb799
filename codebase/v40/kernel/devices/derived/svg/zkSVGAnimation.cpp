/*
 * Turns a drawing object's animation into SVG animation elements, built as text. The entry method
 * picks the basic or the extended writer, and the extended writer joins one element per item,
 * grouped by kind in a fixed order. The item writers share one helper for the additive and
 * accumulate attributes and take their line breaks from the format. The timing and key-list
 * methods return groups of attributes rather than elements. No method changes the object, so calls
 * may come in any order.
 */
#include "zkSVGAnimation.h"

#include <locale>
#include <sstream>

#include "zkAnimation.h"
#include "zkAnimationAttribute.h"
#include "zkAnimationBasic.h"
#include "zkAnimationColor.h"
#include "zkAnimationExtended.h"
#include "zkAnimationMotion.h"
#include "zkAnimationTiming.h"
#include "zkAnimationTransform.h"
#include "zkClockValue.h"
#include "zkMath.h"
#include "zkOrientation.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

namespace {

// The leading blank lets calls be chained straight after an element name or another attribute. The
// value goes in unescaped, so a text from the model must pass through toAttributeValue first.
zkString_v3 attribute(char const* name, zkString_v3 const& value)
{
    return svgText(std::string(" ") + name + "=\"") + value + svgText("\"");
}

// A clock value's text as the model keeps it; it stands in an attribute value.
zkString_v3 clockText(zkClockValue const& value)
{
    return zkSVGFormat::toAttributeValue(value.getValue());
}

// The transform kinds by the words SVG knows: a shear is a skew along x.
char const* transformTypeName(long type)
{
    // Any value other than scale, rotate or shear is written as translate.
    switch (type) {
    case zkAnimationTransform::kTypeScale: return "scale";
    case zkAnimationTransform::kTypeRotate: return "rotate";
    case zkAnimationTransform::kTypeShear: return "skewX";
    default: return "translate";
    }
}

} // namespace

// Only a reference to the format is kept, so the format must outlive this object.
zkSVGAnimation::zkSVGAnimation(zkSVGFormat const& format) : mFormat(format) {}

// The dynamic_cast gives null when the held object is not of the announced kind; both writers
// check for null and answer an empty text, so a mismatch writes nothing.
zkString_v3 zkSVGAnimation::get(zkAnimation const* animation) const
{
    if (!animation)
        return zkString_v3();
    if (animation->isAnimationBasic())
        return getAnimationBasic(dynamic_cast<zkAnimationBasic const*>(&animation->getAnimation()));
    if (animation->isAnimationExtended())
        return getAnimationExtended(
            dynamic_cast<zkAnimationExtended const*>(&animation->getAnimation()));
    return zkString_v3();
}

// A basic animation yields an element only when its fade flag is set. Opacity runs from 0 to 1
// over the duration, starting at once, and the freeze value holds it at 1 afterwards; without it
// the object would drop back to its unanimated opacity.
zkString_v3 zkSVGAnimation::getAnimationBasic(zkAnimationBasic const* animation) const
{
    if (!animation || !animation->getDoFade())
        return zkString_v3();
    return svgText("<animate") + attribute("attributeName", svgText("opacity")) +
           attribute("begin", svgText("0")) + attribute("dur", clockText(animation->getDuration())) +
           attribute("fill", svgText("freeze")) + attribute("from", svgText("0")) +
           attribute("to", svgText("1")) + svgText("/>") + mFormat.optionalLineBreak();
}

// The items come out grouped by kind, not in an order shared across kinds: attributes, colours,
// transforms, then motions. Within a group the model's order stays, which matters because later
// SVG animations of the same target take priority over earlier ones that begin at the same time.
zkString_v3 zkSVGAnimation::getAnimationExtended(zkAnimationExtended const* animation) const
{
    zkString_v3 result;
    if (!animation)
        return result;
    for (zkAnimationAttribute const& item : animation->getAttributes())
        result += getAnimationAttribute(item);
    for (zkAnimationColor const& item : animation->getColors())
        result += getAnimationColor(item);
    for (zkAnimationTransform const& item : animation->getTransforms())
        result += getAnimationTransform(item);
    for (zkAnimationMotion const& item : animation->getMotions())
        result += getAnimationMotion(item);
    return result;
}

// Attributes are written only for the "sum" case. Left out, SVG falls back to additive="replace"
// and accumulate="none", so an item with neither flag adds an empty text.
zkString_v3 zkSVGAnimation::getCommonAttributes(zkAnimationItem_ABC const& item, bool) const
{
    zkString_v3 result;
    if (item.getIsAdditive())
        result += attribute("additive", svgText("sum"));
    if (item.getIsCumulative())
        result += attribute("accumulate", svgText("sum"));
    return result;
}

zkString_v3 zkSVGAnimation::getAnimationAttribute(zkAnimationAttribute const& item) const
{
    // The attribute name comes from the model, hence the escaping; a quotation mark in it would
    // otherwise end the value early.
    return svgText("<animate") +
           attribute("attributeName", zkSVGFormat::toAttributeValue(item.getAttributeName())) +
           getCommonAttributes(item, false) + svgText("/>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGAnimation::getAnimationColor(zkAnimationColor const& item) const
{
    return svgText("<animateColor") +
           attribute("attributeName", zkSVGFormat::toAttributeValue(item.getAttributeName())) +
           getCommonAttributes(item, false) + svgText("/>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGAnimation::getAnimationTransform(zkAnimationTransform const& item) const
{
    // The target attribute is fixed here; the item chooses only the kind of transform.
    return svgText("<animateTransform") + attribute("attributeName", svgText("transform")) +
           attribute("type", svgText(transformTypeName(item.getType()))) +
           getCommonAttributes(item, false) + svgText("/>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGAnimation::getAnimationMotion(zkAnimationMotion const& item) const
{
    // The path data without the d=" and its closing quotation mark.
    std::string const d = mFormat.toPath(item.getPath()).getStringSTL();
    // toPath answers d="…", so three characters go at the front and one at the end. For d="M 0 0",
    // nine characters long, substr(3, 5) leaves M 0 0. A change to the form of toPath's answer
    // must be matched here.
    zkString_v3 result = svgText("<animateMotion") + attribute("path", svgText(d.substr(3, d.size() - 4)));
    zkOrientation const& rotation = item.getRotation();
    // An automatic rotation turns the object along the path and wins over a fixed angle, which is
    // then not looked at.
    if (rotation.getIsAutomatic()) {
        result += attribute("rotate", svgText("auto"));
    } else if (!zkMath::isEqual0001(rotation.getAngle())) {
        std::ostringstream degrees;
        // The classic locale keeps the decimal separator a point and adds no digit grouping,
        // whatever the program's global locale is; SVG would not read a decimal comma as part of
        // the number.
        degrees.imbue(std::locale::classic());
        // The model's angle is in radians, while SVG's rotate attribute takes degrees.
        degrees << zkMath::radToDeg(rotation.getAngle());
        result += attribute("rotate", svgText(degrees.str()));
    }
    return result + getCommonAttributes(item, false) + svgText("/>") + mFormat.optionalLineBreak();
}

// Each attribute is written only when its value is set, so unset timing yields an empty text and
// leaves SVG's defaults in force.
zkString_v3 zkSVGAnimation::getTimingAttributes(zkAnimationTiming const& timing) const
{
    zkString_v3 result;
    if (!timing.getBegin().empty())
        result += getListAttribute("begin", timing.getBegin());
    if (!timing.getEnd().empty())
        result += getListAttribute("end", timing.getEnd());
    if (timing.getDuration().hasValue())
        result += attribute("dur", clockText(timing.getDuration()));
    if (timing.getMin().hasValue())
        result += attribute("min", clockText(timing.getMin()));
    if (timing.getMax().hasValue())
        result += attribute("max", clockText(timing.getMax()));
    // Any other restart value writes nothing, which SVG reads as "always".
    if (timing.getRestart() == zkAnimationTiming::kRestartWhenNotActive)
        result += attribute("restart", svgText("whenNotActive"));
    else if (timing.getRestart() == zkAnimationTiming::kRestartNever)
        result += attribute("restart", svgText("never"));
    // SVG requires a repeat count above zero, so zero and negative counts are left out.
    if (timing.getRepeatCount() > 0.0)
        result += attribute("repeatCount",
                            mFormat.toString(timing.getRepeatCount(),
                                             zkSVGFormat::kMaxDecimalPlacesForGeometry));
    if (timing.getRepeatDuration().hasValue())
        result += attribute("repeatDur", clockText(timing.getRepeatDuration()));
    if (timing.getDoFreeze())
        result += attribute("fill", svgText("freeze"));
    return result;
}

// The semicolon goes between entries only, with none after the last: the texts 0, 0.5 and 1 become
// 0;0.5;1. An empty list gives an empty text.
zkString_v3 zkSVGAnimation::toList(std::vector<zkString_v3> const& texts) const
{
    zkString_v3 result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            result += svgText(";");
        result += texts[i];
    }
    return result;
}

zkString_v3 zkSVGAnimation::getListAttribute(char const* name,
                                             std::vector<zkString_v3> const& texts) const
{
    if (texts.empty())
        return zkString_v3();
    // Escaping is done once, on the joined list, so entries must be passed in as they are.
    return attribute(name, zkSVGFormat::toAttributeValue(toList(texts)));
}

zkString_v3 zkSVGAnimation::getKeyTimes(std::vector<zkString_v3> const& times) const
{
    return getListAttribute("keyTimes", times);
}

zkString_v3 zkSVGAnimation::getKeyValues(std::vector<zkString_v3> const& values,
                                         bool keyPoints) const
{
    // The flag changes only the attribute's name; the list is built alike. In SVG, keyPoints
    // belongs to animateMotion, where it gives positions along the path as fractions.
    return getListAttribute(keyPoints ? "keyPoints" : "values", values);
}

zkString_v3 zkSVGAnimation::getKeySplines(std::vector<zkString_v3> const& splines) const
{
    return getListAttribute("keySplines", splines);
}

zkString_v3 zkSVGAnimation::getInterpolationAttributes(zkAnimationEasing const&, bool) const
{
    return zkString_v3();
}

// There is no counter to report here, so the null name makes serializeCounter write just the
// opening and closing of the class.
zkString_v3 zkSVGAnimation::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(target, what, levels, indent, path,
                                         "codebase/v40/kernel/devices/derived/svg/sources/zkSVGAnimation",
                                         nullptr, 0);
}

} // namespace zkGRAPH
