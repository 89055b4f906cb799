#include "zkXMLGroupPaints.h"

#include "zkColor.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkGradientStop.h"
#include "zkPaint_ABC.h"
#include "zkPatternBitmap.h"
#include "zkPatternHatching.h"
#include "zkPatternHatchingLine.h"
#include "zkPatternSymbol.h"
#include "zkTextureImage.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;
using P = zkPaint_ABC;

void evaluateColor(long attributeID, zkXMLValue& value, long colorDefault, double opacityDefault)
{
    if (attributeID == C::kAttrConstColor)
        value.evaluateColor(zkColor(colorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstOpacity)
        value.evaluatePercent(opacityDefault, 0.0, 1.0);
}

void evaluateUnits(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstGradientUnits)
        value.evaluateValueList(P::kNumOfUnitsConst, P::kUnitsNames, P::kGradientUnitsDefault);
    else if (attributeID == C::kAttrConstGradientSpread)
        value.evaluateValueList(P::kNumOfSpreadConst, P::kSpreadNames, P::kSpreadDefault);
    else if (attributeID == C::kAttrConstPatternUnits)
        value.evaluateValueList(P::kNumOfUnitsConst, P::kUnitsNames, P::kPatternUnitsDefault);
    else if (attributeID == C::kAttrConstPatternContentUnits)
        value.evaluateValueList(P::kNumOfUnitsConst, P::kUnitsNames,
                                P::kPatternContentUnitsDefault);
}

// The origin of the three patterns. Answers true when it knew the attribute.
template <class Pattern>
bool evaluateOrigin(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstOriginX)
        value.evaluateLength(Pattern::kOriginXTypeDefault, Pattern::kOriginXValueDefault,
                             Pattern::kOriginXValueMin, Pattern::kOriginXValueMax);
    else if (attributeID == C::kAttrConstOriginY)
        value.evaluateLength(Pattern::kOriginYTypeDefault, Pattern::kOriginYValueDefault,
                             Pattern::kOriginYValueMin, Pattern::kOriginYValueMax);
    else
        return false;
    return true;
}

// The gap and angle of hatching lines and symbol patterns.
template <class Pattern>
bool evaluateGapAndAngle(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstGap)
        value.evaluateLength(Pattern::kGapTypeDefault, Pattern::kGapValueDefault,
                             Pattern::kGapValueMin, Pattern::kGapValueMax);
    else if (attributeID == C::kAttrConstAngle)
        value.evaluateAngle(Pattern::kAngleDefault);
    else
        return false;
    return true;
}

// The lookup gives each gradient only its own coordinates, so one switch serves both.
void evaluateGradient(long attributeID, zkXMLValue& value)
{
    using L = zkGradientLinear;
    using R = zkGradientRadial;
    switch (attributeID) {
    case C::kAttrConstX1:
        return value.evaluateLength(L::kX1TypeDefault, L::kX1ValueDefault);
    case C::kAttrConstY1:
        return value.evaluateLength(L::kY1TypeDefault, L::kY1ValueDefault);
    case C::kAttrConstX2:
        return value.evaluateLength(L::kX2TypeDefault, L::kX2ValueDefault);
    case C::kAttrConstY2:
        return value.evaluateLength(L::kY2TypeDefault, L::kY2ValueDefault);
    case C::kAttrConstCx:
        return value.evaluateLength(R::kCxTypeDefault, R::kCxValueDefault);
    case C::kAttrConstCy:
        return value.evaluateLength(R::kCyTypeDefault, R::kCyValueDefault);
    case C::kAttrConstR:
        return value.evaluateLength(R::kRTypeDefault, R::kRValueDefault);
    case C::kAttrConstFx:
        return value.evaluateLength(R::kFxTypeDefault, R::kFxValueDefault);
    case C::kAttrConstFy:
        return value.evaluateLength(R::kFyTypeDefault, R::kFyValueDefault);
    default:
        return evaluateUnits(attributeID, value);
    }
}

} // namespace

long zkXMLGroupPaints::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const color{C::kAttrNameColor, C::kAttrConstColor};
    zkXMLAttributePair const opacity{C::kAttrNameOpacity, C::kAttrConstOpacity};
    zkXMLAttributePair const units{C::kAttrNameGradientUnits, C::kAttrConstGradientUnits};
    zkXMLAttributePair const spread{C::kAttrNameGradientSpread, C::kAttrConstGradientSpread};
    zkXMLAttributePair const originX{C::kAttrNameOriginX, C::kAttrConstOriginX};
    zkXMLAttributePair const originY{C::kAttrNameOriginY, C::kAttrConstOriginY};
    zkXMLAttributePair const patternUnits{C::kAttrNamePatternUnits, C::kAttrConstPatternUnits};
    zkXMLAttributePair const gap{C::kAttrNameGap, C::kAttrConstGap};
    zkXMLAttributePair const angle{C::kAttrNameAngle, C::kAttrConstAngle};
    switch (elementID) {
    case E::kSolidColor:
    case E::kPatternBitmapBackColor:
    case E::kPatternBitmapForeColor:
        return zkXMLFindAttributeID({color, opacity, id}, name);
    case E::kGradientLinear:
        return zkXMLFindAttributeID({{C::kAttrNameX1, C::kAttrConstX1},
                                     {C::kAttrNameY1, C::kAttrConstY1},
                                     {C::kAttrNameX2, C::kAttrConstX2},
                                     {C::kAttrNameY2, C::kAttrConstY2},
                                     units,
                                     spread,
                                     id},
                                    name);
    case E::kGradientRadial:
        return zkXMLFindAttributeID({{C::kAttrNameCx, C::kAttrConstCx},
                                     {C::kAttrNameCy, C::kAttrConstCy},
                                     {C::kAttrNameR, C::kAttrConstR},
                                     {C::kAttrNameFx, C::kAttrConstFx},
                                     {C::kAttrNameFy, C::kAttrConstFy},
                                     units,
                                     spread,
                                     id},
                                    name);
    case E::kGradientStop:
        return zkXMLFindAttributeID(
            {{C::kAttrNameOffset, C::kAttrConstOffset}, color, opacity, id}, name);
    case E::kPatternBitmap:
        return zkXMLFindAttributeID(
            {{C::kAttrNameBitmapPattern, C::kAttrConstBitmapPattern}, originX, originY,
             patternUnits, id},
            name);
    case E::kPatternHatching:
        return zkXMLFindAttributeID({originX, originY, patternUnits, id}, name);
    case E::kPatternHatchingLine:
        return zkXMLFindAttributeID(
            {gap, angle, {C::kAttrNameOffset, C::kAttrConstOffset}, id}, name);
    case E::kPatternSymbol:
        return zkXMLFindAttributeID(
            {gap,
             angle,
             originX,
             originY,
             {C::kAttrNameStaggering, C::kAttrConstStaggering},
             patternUnits,
             {C::kAttrNamePatternContentUnits, C::kAttrConstPatternContentUnits},
             id},
            name);
    case E::kTextureImage:
        return zkXMLFindAttributeID({{C::kAttrNameSource, C::kAttrConstSource}, opacity, id},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupPaints::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kSolidColor:
        return evaluateColor(attributeID, value, zkColor::kNone, zkColor::kOpaque);
    case E::kPatternBitmapBackColor:
        return evaluateColor(attributeID, value, zkPatternBitmap::kBackColorDefault,
                             zkPatternBitmap::kBackOpacityDefault);
    case E::kPatternBitmapForeColor:
        return evaluateColor(attributeID, value, zkPatternBitmap::kForeColorDefault,
                             zkPatternBitmap::kForeOpacityDefault);
    case E::kGradientLinear:
    case E::kGradientRadial:
        return evaluateGradient(attributeID, value);
    case E::kGradientStop:
        if (attributeID == C::kAttrConstOffset)
            return value.evaluatePercent(zkGradientStop::kOffsetDefault, 0.0, 1.0);
        return evaluateColor(attributeID, value, zkGradientStop::kColorDefault,
                             zkGradientStop::kOpacityDefault);
    case E::kPatternBitmap:
        if (attributeID == C::kAttrConstBitmapPattern)
            return value.evaluateBitmapPattern();
        if (!evaluateOrigin<zkPatternBitmap>(attributeID, value))
            evaluateUnits(attributeID, value);
        return;
    case E::kPatternHatching:
        if (!evaluateOrigin<zkPatternHatching>(attributeID, value))
            evaluateUnits(attributeID, value);
        return;
    case E::kPatternHatchingLine:
        if (!evaluateGapAndAngle<zkPatternHatchingLine>(attributeID, value) &&
            attributeID == C::kAttrConstOffset)
            value.evaluateLength(zkPatternHatchingLine::kOffsetTypeDefault,
                                 zkPatternHatchingLine::kOffsetValueDefault,
                                 zkPatternHatchingLine::kOffsetValueMin,
                                 zkPatternHatchingLine::kOffsetValueMax);
        return;
    case E::kPatternSymbol:
        if (evaluateGapAndAngle<zkPatternSymbol>(attributeID, value) ||
            evaluateOrigin<zkPatternSymbol>(attributeID, value))
            return;
        if (attributeID == C::kAttrConstStaggering)
            return value.evaluateValueList(zkPatternSymbol::kNumOfStaggeringConst,
                                           zkPatternSymbol::kStaggeringNames,
                                           zkPatternSymbol::kStaggeringDefault);
        return evaluateUnits(attributeID, value);
    case E::kTextureImage:
        if (attributeID == C::kAttrConstSource)
            return value.evaluateURL();
        if (attributeID == C::kAttrConstOpacity)
            value.evaluatePercent(zkTextureImage::kOpacityDefault, 0.0, 1.0);
        return;
    default:
        return;
    }
}

long zkXMLGroupPaints::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    switch (elementID) {
    case E::kGradientLinear:
    case E::kGradientRadial:
        return zkXMLVerifyChild(childIDs, {}, {E::kGradientStop});
    case E::kPatternBitmap:
        return zkXMLVerifyChild(childIDs, {E::kPatternBitmapForeColor, E::kPatternBitmapBackColor},
                                {});
    case E::kPatternHatching:
        return zkXMLVerifyChild(childIDs, {}, {E::kPatternHatchingLine});
    case E::kPatternHatchingLine:
        return zkXMLVerifyChild(childIDs, {E::kStroke}, {});
    case E::kPatternSymbol:
        return zkXMLVerifyChild(childIDs, {},
                                {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kLine2D, E::kPath2D,
                                 E::kPolygon2D, E::kPolyline2D, E::kRect2D, E::kWedge2D,
                                 E::kImage, E::kMarker2D, E::kText});
    case E::kTextureImage:
        return zkXMLVerifyChild(childIDs, {E::kImageData, E::kImageMapping}, {});
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
