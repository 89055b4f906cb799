#include "zkXMLGroupClipping.h"

#include "zkClipping.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

long zkXMLGroupClipping::getAttributeID(long elementID, zkString_v3 const& name)
{
    if (elementID != E::kClipping)
        return C::kAttributeNameUnknown;
    return zkXMLFindAttributeID({{C::kAttrNameTransform, C::kAttrConstTransform},
                                 {C::kAttrNameUnits, C::kAttrConstUnits},
                                 {C::kAttrNameID, C::kAttrConstID}},
                                name);
}

void zkXMLGroupClipping::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (elementID != E::kClipping)
        return;
    if (attributeID == C::kAttrConstTransform)
        value.evaluateTransformations();
    else if (attributeID == C::kAttrConstUnits)
        value.evaluateValueList(zkClipping::kNumOfUnitsConst, zkClipping::kUnitsNames,
                                zkClipping::kUnitsDefault);
    else if (attributeID == C::kAttrConstID)
        value.evaluateString();
}

// The region is the union of its shapes, one of each kind at most.
long zkXMLGroupClipping::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID != E::kClipping)
        return zkErrorConstants::kXMLElementChildInvalid;
    return zkXMLVerifyChild(childIDs,
                            {E::kCircle2D, E::kEllipse2D, E::kPath2D, E::kPolygon2D, E::kRect2D,
                             E::kWedge2D},
                            {});
}

} // namespace zkGRAPH
