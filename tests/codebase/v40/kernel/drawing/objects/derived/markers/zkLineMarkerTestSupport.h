#ifndef ZK_LINE_MARKER_TEST_SUPPORT_H
#define ZK_LINE_MARKER_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkLineMarkerData.h"
#include "zkPoint2D.h"

#include "../../zkObjectTestSupport.h"

// The line markers of one polyline, read as the kernel reads them: the settings of its
// "line_markers" element and the markers inside, each built with those settings.
namespace zkLineMarkerTest {

struct Line {
    // The attributes and the content of "line_markers", from its first attribute on.
    explicit Line(std::string const& lineMarkers)
        : drawing("<polyline points='0 0 10 0'><line_markers" + lineMarkers +
                  "</line_markers></polyline>"),
          data(container())
    {
    }

    zkGRAPH::zkXMLNode const& container() const { return drawing.element(0).getChildNode(0); }

    template <class Marker>
    std::unique_ptr<Marker> build(unsigned long index)
    {
        return std::make_unique<Marker>(nullptr, zkObjectTest::settings(), drawing.counter,
                                        container().getChildNode(index), data);
    }

    zkObjectTest::Drawing drawing;
    zkGRAPH::zkLineMarkerData data;
};

inline void expectNear(std::vector<zkGRAPH::zkPoint2D> const& actual,
                       std::vector<zkGRAPH::zkPoint2D> const& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
    }
}

} // namespace zkLineMarkerTest

#endif
