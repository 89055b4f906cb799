/*
 * Ties the XML vocabulary of a stroke and its parts to attribute IDs, to defaults with limits, and
 * to permitted children. The public methods keep no state and switch on the element ID:
 * getAttributeID turns a name into an ID, evaluateValue takes such an ID and picks the zkXMLValue
 * call that reads it, and verifyChildElement answers an error constant for a list of child IDs. An
 * attribute added to a table in getAttributeID also needs a branch in evaluateValue, because an ID
 * without one falls through there unreported. The file-local helpers hold what several pens have
 * in common.
 */
#include "zkXMLGroupStrokes.h"

#include "zkColor.h"
#include "zkDashStyle.h"
#include "zkLineCap.h"
#include "zkPenBasic.h"
#include "zkPenMarker.h"
#include "zkPenText.h"
#include "zkPenWave.h"
#include "zkStroke.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Caps, joins and miter limit of the two pens that draw a plain line. Answers true when it
// knew the attribute.
template <class Pen>
bool evaluateLinePen(long attributeID, zkXMLValue& value)
{
    // Only the defaults come from Pen. The name lists and the miter range come from zkStroke, so a
    // change there reaches both the basic and the wave pen.
    if (attributeID == C::kAttrConstPenLineCaps)
        value.evaluateValueList(zkStroke::kNumOfLineCapConst, zkStroke::kLineCapNames,
                                Pen::kLineCapsDefault);
    else if (attributeID == C::kAttrConstPenLineJoins)
        value.evaluateValueList(zkStroke::kNumOfLineJoinConst, zkStroke::kLineJoinNames,
                                Pen::kLineJoinsDefault);
    else if (attributeID == C::kAttrConstPenMiterLimit)
        value.evaluateRealValue(Pen::kMiterLimitDefault, zkStroke::kMiterLimitMin,
                                zkStroke::kMiterLimitMax);
    else
        return false;
    // True means only that the attribute ID matched. Whether the text could be read is not
    // reported here.
    return true;
}

// The gap and orientation of the two pens that repeat something along the line.
template <class Pen>
void evaluateRepeatingPen(long attributeID, zkXMLValue& value)
{
    // Both gap IDs lead to the same branch so that one template serves both pens. They do not get
    // mixed up, because getAttributeID offers the marker pen only the marker gap and the text pen
    // only the text gap; the limits come from Pen in either case.
    if (attributeID == C::kAttrConstPenMarkerGap || attributeID == C::kAttrConstPenTextGap)
        value.evaluateLength(Pen::kGapTypeDefault, Pen::kGapLengthDefault, Pen::kGapLengthMin,
                             Pen::kGapLengthMax);
    else if (attributeID == C::kAttrConstOrientation)
        value.evaluateOrientation(Pen::kOrientationDefault);
}

// Reads the attributes of the stroke itself; its paints, pens and dash style are child elements
// with their own cases in evaluateValue. An ID that matches no branch leaves the value untouched.
void evaluateStroke(long attributeID, zkXMLValue& value)
{
    using S = zkStroke;
    // Thickness is passed as a default type plus a default length with both bounds, as the other
    // bounded lengths are. The default color is built opaque, while opacity is an attribute of its
    // own with a separate percent range.
    if (attributeID == C::kAttrConstPenThickness)
        value.evaluateLength(S::kThicknessTypeDefault, S::kThicknessLengthDefault,
                             S::kThicknessLengthMin, S::kThicknessLengthMax);
    else if (attributeID == C::kAttrConstPenAlignment)
        value.evaluateValueList(S::kNumOfAlignConst, S::kAlignNames, S::kAlignDefault);
    else if (attributeID == C::kAttrConstColor)
        value.evaluateColor(zkColor(S::kColorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstOpacity)
        value.evaluatePercent(S::kOpacityDefault, S::kOpacityMin, S::kOpacityMax);
}

// Serves the start and the end cap alike, so both share the defaults of zkLineCap. Orientation
// uses the same attribute ID as the marker and text pens but takes its default from here, which is
// why evaluateValue has to choose by element first.
void evaluateLineCap(long attributeID, zkXMLValue& value)
{
    using L = zkLineCap;
    if (attributeID == C::kAttrConstPathData)
        value.evaluatePath2D();
    else if (attributeID == C::kAttrConstRefX)
        value.evaluateLength(L::kRefXTypeDefault, L::kRefXLengthDefault, L::kRefXLengthMin,
                             L::kRefXLengthMax);
    else if (attributeID == C::kAttrConstRefY)
        value.evaluateLength(L::kRefYTypeDefault, L::kRefYLengthDefault, L::kRefYLengthMin,
                             L::kRefYLengthMax);
    else if (attributeID == C::kAttrConstIndent)
        value.evaluateLength(L::kIndentTypeDefault, L::kIndentLengthDefault, L::kIndentLengthMin,
                             L::kIndentLengthMax);
    else if (attributeID == C::kAttrConstOrientation)
        value.evaluateOrientation(L::kOrientationDefault);
    else if (attributeID == C::kAttrConstUnits)
        value.evaluateValueList(L::kNumOfUnitsConst, L::kUnitsNames, L::kUnitsDefault);
}

} // namespace

// Looks the name up in the table of the given element only, so the same name can be known on one
// element and unknown on another: the miter limit is listed for the basic and wave pens but not
// for the marker pen.
long zkXMLGroupStrokes::getAttributeID(long elementID, zkString_v3 const& name)
{
    // Pairs used by more than one element are built once ahead of the switch, so that a name and
    // its ID cannot drift apart between tables. Pairs used by a single element stand in its own
    // case.
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const lineCaps{C::kAttrNamePenLineCaps, C::kAttrConstPenLineCaps};
    zkXMLAttributePair const lineJoins{C::kAttrNamePenLineJoins, C::kAttrConstPenLineJoins};
    zkXMLAttributePair const miterLimit{C::kAttrNamePenMiterLimit, C::kAttrConstPenMiterLimit};
    zkXMLAttributePair const orientation{C::kAttrNameOrientation, C::kAttrConstOrientation};
    zkXMLAttributePair const units{C::kAttrNameUnits, C::kAttrConstUnits};
    switch (elementID) {
    case E::kStroke:
        return zkXMLFindAttributeID({{C::kAttrNamePenThickness, C::kAttrConstPenThickness},
                                     {C::kAttrNamePenAlignment, C::kAttrConstPenAlignment},
                                     {C::kAttrNameColor, C::kAttrConstColor},
                                     {C::kAttrNameOpacity, C::kAttrConstOpacity},
                                     id},
                                    name);
    case E::kDashStyle:
        return zkXMLFindAttributeID({{C::kAttrNameDashPattern, C::kAttrConstDashPattern},
                                     {C::kAttrNameDashPhase, C::kAttrConstDashPhase},
                                     units,
                                     id},
                                    name);
    case E::kPenBasic:
        return zkXMLFindAttributeID({lineCaps, lineJoins, miterLimit, id}, name);
    case E::kPenMarker:
        return zkXMLFindAttributeID(
            {{C::kAttrNamePenMarkerGap, C::kAttrConstPenMarkerGap}, orientation, id}, name);
    case E::kPenText:
        return zkXMLFindAttributeID({{C::kAttrNamePenTextRepeat, C::kAttrConstPenTextRepeat},
                                     {C::kAttrNamePenTextGap, C::kAttrConstPenTextGap},
                                     orientation,
                                     id},
                                    name);
    // The basic pen's three line attributes plus two of its own. evaluateValue follows the same
    // split.
    case E::kPenWave:
        return zkXMLFindAttributeID(
            {lineCaps,
             lineJoins,
             miterLimit,
             {C::kAttrNamePenWaveLength, C::kAttrConstPenWaveLength},
             {C::kAttrNamePenWaveAmplitude, C::kAttrConstPenWaveAmplitude},
             id},
            name);
    case E::kLineCapStart:
    case E::kLineCapEnd:
        return zkXMLFindAttributeID({{C::kAttrNamePathData, C::kAttrConstPathData},
                                     {C::kAttrNameRefX, C::kAttrConstRefX},
                                     {C::kAttrNameRefY, C::kAttrConstRefY},
                                     {C::kAttrNameIndent, C::kAttrConstIndent},
                                     orientation,
                                     units,
                                     id},
                                    name);
    // An element outside this group has no table, so every name on it is unknown.
    default:
        return C::kAttributeNameUnknown;
    }
}

// "phase" of a dash style keeps only its raw text.
void zkXMLGroupStrokes::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    // Each element handled in getAttributeID lists the ID attribute, so it is read here once,
    // before the element matters. The cases below need not deal with it.
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kStroke:
        return evaluateStroke(attributeID, value);
    case E::kDashStyle:
        if (attributeID == C::kAttrConstDashPattern)
            value.evaluateDashPattern();
        else if (attributeID == C::kAttrConstUnits)
            value.evaluateValueList(zkDashStyle::kNumOfUnitsConst, zkDashStyle::kUnitsNames,
                                    zkDashStyle::kUnitsDefault);
        return;
    // The answer of evaluateLinePen is dropped, since the basic pen has nothing further to try.
    case E::kPenBasic:
        evaluateLinePen<zkPenBasic>(attributeID, value);
        return;
    case E::kPenWave:
        // The shared attributes are tried first and the wave's own only after a false. A miter
        // limit ends here, whereas a wave length makes the helper answer false and is read by the
        // next test.
        if (evaluateLinePen<zkPenWave>(attributeID, value))
            return;
        if (attributeID == C::kAttrConstPenWaveLength)
            value.evaluateLength(zkPenWave::kLengthTypeDefault, zkPenWave::kLengthLengthDefault,
                                 zkPenWave::kLengthLengthMin, zkPenWave::kLengthLengthMax);
        else if (attributeID == C::kAttrConstPenWaveAmplitude)
            value.evaluateLength(zkPenWave::kAmplitudeTypeDefault,
                                 zkPenWave::kAmplitudeLengthDefault,
                                 zkPenWave::kAmplitudeLengthMin, zkPenWave::kAmplitudeLengthMax);
        return;
    case E::kPenMarker:
        return evaluateRepeatingPen<zkPenMarker>(attributeID, value);
    case E::kPenText:
        // Repeat belongs to the text pen alone, so it is taken out before the helper shared with
        // the marker pen.
        if (attributeID == C::kAttrConstPenTextRepeat)
            return value.evaluateBoolValue(zkPenText::kDoRepeatDefault);
        return evaluateRepeatingPen<zkPenText>(attributeID, value);
    case E::kLineCapStart:
    case E::kLineCapEnd:
        return evaluateLineCap(attributeID, value);
    default:
        return;
    }
}

// One of each paint and pen per stroke, and any number of marker shapes per marker pen.
long zkXMLGroupStrokes::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // In zkXMLVerifyChild the first list holds children allowed once and the second those allowed
    // repeatedly. Moving an element from one list to the other changes how many a document may
    // contain.
    switch (elementID) {
    case E::kStroke:
        return zkXMLVerifyChild(childIDs,
                                {E::kGradientLinear, E::kGradientRadial, E::kPatternBitmap,
                                 E::kPatternHatching, E::kPatternSymbol, E::kTextureImage,
                                 E::kPenBasic, E::kPenWave, E::kPenMarker, E::kPenText,
                                 E::kDashStyle},
                                {});
    // Only the two line-drawing pens take caps, at most one for each end.
    case E::kPenBasic:
    case E::kPenWave:
        return zkXMLVerifyChild(childIDs, {E::kLineCapStart, E::kLineCapEnd}, {});
    case E::kPenMarker:
        return zkXMLVerifyChild(childIDs, {},
                                {E::kMarkerArrow, E::kMarkerCircle, E::kMarkerCrosshair,
                                 E::kMarkerImage, E::kMarkerPath, E::kMarkerSpokes,
                                 E::kMarkerSquare, E::kMarkerStar, E::kMarkerSymbol,
                                 E::kMarkerText, E::kMarkerTriangle});
    case E::kPenText:
        return zkXMLVerifyChild(childIDs, {E::kText}, {});
    // Line caps and dash styles have no case above, so any child inside them is refused.
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
