/*
 * Checks how a pattern_hatching paint collects its line families, passes the reference size on to
 * them, and copies them. The Hatching fixture builds the markup, parses it and holds the paint
 * together with the settings and counter it was made from. Families are reached through
 * getHatchings() in document order, and their percentages change when setRefSize is called on the
 * paint that owns them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkObjectCounter.h"
#include "zkPatternHatching.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

// Members are initialised in declaration order, whatever the initialiser list says, so value must
// stay last: its constructor uses settings, counter and tree.
struct Hatching {
    Hatching(std::string const& attributes, std::string const& children)
        : tree(treeOf("<drawing><rect><fill><pattern_hatching" + attributes + ">" + children +
                      "</pattern_hatching></fill></rect></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/rect/fill/pattern_hatching"))
    {
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkPatternHatching value;
};

} // namespace

TEST(zkPatternHatching, LineFamiliesInDocumentOrder)
{
    Hatching const none("", "");
    EXPECT_EQ(none.value.getClassID(), zkPaint_ABC::kPatternHatching);
    EXPECT_FALSE(none.value.hasHatchings());
    EXPECT_EQ(none.value.getOriginX(), 0.5);
    EXPECT_EQ(none.value.getOriginY(), 0.5);
    EXPECT_EQ(none.value.getPatternUnits(), zkPaint_ABC::kUnitsObjectBoundingBox);

    Hatching const cross("", "<pattern_hatching_line angle=\"45\" gap=\"3\"/>"
                             "<pattern_hatching_line angle=\"135\" gap=\"3\"/>");
    ASSERT_EQ(cross.value.getHatchings().size(), 2u);
    EXPECT_NEAR(cross.value.getHatchings()[0].getAngle(), M_PI / 4, 1e-9);
    EXPECT_NEAR(cross.value.getHatchings()[1].getAngle(), 3 * M_PI / 4, 1e-9);
}

TEST(zkPatternHatching, TheReferenceSizeReachesEveryFamily)
{
    Hatching hatching(" origin_x=\"50%\" origin_y=\"25%\" pattern_units=\"userspace\"",
                      "<pattern_hatching_line gap=\"50%\"/><pattern_hatching_line gap=\"1\"/>"
                      "<pattern_hatching_line offset=\"10%\"/>");
    hatching.value.setRefSize(zkSize2D(3, 4));
    // For 3 by 4 the reference length is 5 / sqrt(2) = 3.536, so half is 1.768 and the 10% offset
    // is 0.2 * 1.768 = 0.354. The absolute gap of 1 stays as it is. Origins use one side each: 50%
    // of width 3 and 25% of height 4.
    double const half = 0.5 * std::sqrt(12.5);
    EXPECT_NEAR(hatching.value.getHatchings()[0].getGap(), half, 1e-9);
    EXPECT_NEAR(hatching.value.getHatchings()[1].getGap(), 1.0, 1e-9);
    EXPECT_NEAR(hatching.value.getHatchings()[2].getOffset(), 0.2 * half, 1e-9);
    EXPECT_NEAR(hatching.value.getOriginX(), 1.5, 1e-9);
    EXPECT_NEAR(hatching.value.getOriginY(), 1.0, 1e-9);
    EXPECT_EQ(hatching.value.getPatternUnits(), zkPaint_ABC::kUnitsUserSpace);

    Hatching empty("", "");
    // Having no families must not keep the paint from storing the size.
    empty.value.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(empty.value.getRefLengthX(), 300, 1e-9);
}

TEST(zkPatternHatching, CopiesOwnTheirFamilies)
{
    auto source = std::make_unique<Hatching>(" id=\"h\"", "<pattern_hatching_line gap=\"50%\"/>");
    std::unique_ptr<zkPaint_ABC> cloned(source->value.clone());
    auto& copy = static_cast<zkPatternHatching&>(*cloned);
    copy.setRefSize(zkSize2D(30, 40));
    // The source still resolves against length 1, so resizing the copy did not reach its family.
    // The copy has length 50 / sqrt(2) = 35.36 and a gap of half that, 17.68.
    EXPECT_NEAR(source->value.getHatchings()[0].getGap(), 0.5, 1e-9);
    EXPECT_NEAR(copy.getHatchings()[0].getGap(), 12.5 * std::sqrt(2.0), 1e-9);
    source.reset();
    EXPECT_EQ(copy.getID().getStringSTL(), "h");
    EXPECT_EQ(copy.getRefID(), 1);
    // The paint takes its number before its children, hence 1 and 2, and copying hands out no new
    // ones.
    EXPECT_EQ(copy.getHatchings()[0].getRefID(), 2);
    Hatching target("", "");
    target.value = copy;
    EXPECT_EQ(target.value.getHatchings().size(), 1u);
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    std::string const dump =
        copy.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    // kTextureImage is a constant of zkPaint_ABC, so finding it shows that the base class is
    // dumped too.
    for (char const* name : {"kOriginXValueMin", "mPatternUnits", "zkPatternHatchingLine.cpp",
                             "kTextureImage"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
