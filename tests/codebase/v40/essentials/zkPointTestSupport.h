#ifndef ZK_POINT_TEST_SUPPORT_H
#define ZK_POINT_TEST_SUPPORT_H

// Shared by the geometry and shape suites: points compared within a tolerance, each
// failure naming what was compared and, in a list, the point's index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkPoint2D.h"

namespace zkPointTest {

inline void expectPoint(zkGRAPH::zkPoint2D const& expected, zkGRAPH::zkPoint2D const& actual,
                        double tolerance, std::string const& what = "")
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
}

inline void expectPoints(std::vector<zkGRAPH::zkPoint2D> const& expected,
                         std::vector<zkGRAPH::zkPoint2D> const& actual, double tolerance,
                         std::string const& what = "")
{
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (unsigned long i = 0; i < expected.size(); ++i)
        expectPoint(expected[i], actual[i], tolerance, what + " point " + std::to_string(i));
}

} // namespace zkPointTest

#endif
