#include "zkDashStyle.h"

namespace zkGRAPH {

namespace {

// The longer element of a combined pattern comes first.
std::vector<double> const kPredefinedSegments[zkDashStyle::kNumOfPatternConst] = {
    {5, 2},             // dash
    {10, 2},            // longdash
    {10, 2, 5, 2},      // dashlongdash
    {2, 2},             // dot
    {5, 2, 2, 2},       // dotdash
    {10, 2, 2, 2},      // dotlongdash
    {5, 2, 2, 2, 2, 2}, // dotdotdash
    {10, 2, 2, 2, 2, 2} // dotdotlongdash
};

} // namespace

std::vector<zkLength> zkDashStyle::getPredefinedPattern(long id)
{
    std::vector<zkLength> pattern;
    if (id < 0 || id >= static_cast<long>(kNumOfPatternConst))
        return pattern;
    for (double const segment : kPredefinedSegments[id])
        pattern.emplace_back(segment, zkLength::kUnitPercent);
    return pattern;
}

} // namespace zkGRAPH
