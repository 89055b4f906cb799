/*
 * Converts a value to a base unit through a factor table that the calling unit class passes in,
 * along with its names and error id. The text form finds the unit name itself, while the other
 * form takes an id. Nothing is kept between calls, and bad input leaves as a zkException carrying
 * the offending value.
 */
#include "zkUnitMetricText.h"

#include <string>

#include "zkCharUtils.h"
#include "zkString_OLD.h"
#include "zkDictionary.h"
#include "zkException.h"
#include "zkSettingsConfiguration_OLD.h"
#include "zkStringUtils.h"

namespace zkGRAPH {

namespace {

// The line comes from the caller, so the exception points at the check that failed. Being
// noreturn, it also lets toBase end without a return value.
[[noreturn]] void raise(long errorID, unsigned long line, char const* sourceName, char const* key,
                        zkString_v3 const& value)
{
    zkDictionary details;
    details.addProperty(key, value);
    throw zkException(errorID, line, "toBase", sourceName, details);
}

} // namespace

double zkUnitMetricText::toBase(zkString_v3 const& text, char const* const* names, long numOfMetrics,
                                double const* factors, long baseMetricID, long errorID,
                                char const* sourceName)
{
    std::wstring const wide(text.getWCStr());
    std::size_t lastDigit = wide.size();
    // Scans from the end, so what follows the last digit is the unit: "12mm" splits into "12" and
    // "mm".
    while (lastDigit > 0 && !zkCharUtils::isDigit(wide[lastDigit - 1]))
        --lastDigit;
    if (lastDigit == 0)
        raise(errorID, __LINE__, sourceName, "s", text);
    if (lastDigit == wide.size())
        return zkStringUtils::toDouble(text);
    std::wstring metric = wide.substr(lastDigit);
    if (!zkSettingsConfiguration_OLD::kDoAllowSpaceBetweenValueAndMetricID)
        metric = zkString_OLD::dropWhiteSpacesEnding(metric);
    // Ids count from 1 and the arrays from 0, hence the id - 1 here and in the factor index.
    for (long id = 1; id <= numOfMetrics; ++id) {
        std::string const name(names[id - 1]);
        if (metric == std::wstring(name.begin(), name.end())) {
            double const value = zkStringUtils::toDouble(zkString_v3(wide.substr(0, lastDigit)));
            // For "1.5min" among the time units the id is 3 and the base 2, so the index is 2 * 4
            // + 1 = 9, the factor 60 and the result 90 seconds.
            return value * factors[(id - 1) * numOfMetrics + (baseMetricID - 1)];
        }
    }
    raise(errorID, __LINE__, sourceName, "metric", zkString_v3(metric));
}

double zkUnitMetricText::toBase(double value, long metricID, long numOfMetrics, double const* factors,
                                long baseMetricID, long errorID, char const* sourceName)
{
    // Keeps the index inside the flat table, which carries no bounds of its own.
    if (metricID < 1 || metricID > numOfMetrics) {
        zkDictionary details;
        details.addProperty("metricID", metricID);
        throw zkException(errorID, __LINE__, "toBase", sourceName, details);
    }
    return value * factors[(metricID - 1) * numOfMetrics + (baseMetricID - 1)];
}

} // namespace zkGRAPH
