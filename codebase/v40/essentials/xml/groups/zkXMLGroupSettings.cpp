#include "zkXMLGroupSettings.h"

#include "zkErrorConstants.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

long zkXMLGroupSettings::getAttributeID(long, zkString_v3 const&)
{
    return zkXMLConstants::kAttributeNameUnknown;
}

void zkXMLGroupSettings::evaluateValue(long, long, zkXMLValue&) {}

long zkXMLGroupSettings::verifyChildElement(long, std::vector<long> const&)
{
    return zkErrorConstants::kNoError;
}

} // namespace zkGRAPH
