/*
 * Checks how a fill combines a plain colour, an opacity and an optional paint child such as a
 * gradient, hatching or texture. A fixture parses the markup and builds the fill from it;
 * setRefSize then passes the size of the filled area on to the paint, where percentages resolve.
 * hasPaint tells whether getPaint may be called, since getPaint fails without a paint. The last
 * test copies a fill and shows that the copy has a paint of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkGradientRadial.h"
#include "zkObjectCounter.h"
#include "zkPatternHatching.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// Declaration order matters: value is built from the three members above it and so must come last.
struct Fill {
    Fill(std::string const& attributes, std::string const& children = "")
        : tree(treeOf("<drawing><rect><fill" + attributes + ">" + children +
                      "</fill></rect></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/rect/fill"))
    {
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkFill value;
};

} // namespace

TEST(zkFill, ColourOpacityAndPaint)
{
    struct Case {
        char const* attributes;
        char const* children;
        bool useSolidColor, hasPaint;
        double red, blue, alpha;
    };
    // Hex alpha 66 is 102/255 = 0.4, kept where no opacity is given. The hatching row is the one
    // with both a paint and the solid colour in use; gradient, texture and symbol switch the solid
    // colour off. The solid_color row stays white (1, 1) although its element says red.
    Case const cases[] = {
        {"", "", true, false, 1, 1, 1.0},
        {" opacity=\"0.5\"", "", true, false, 1, 1, 0.5},
        // The opacity replaces the colour's alpha: 0.8, not 0.32.
        {" color=\"#0000FF66\" opacity=\"0.8\"", "", true, false, 0, 1, 0.8},
        {" color=\"#0000FF66\"", "", true, false, 0, 1, 0.4},
        {" opacity=\"0.5\"", "<gradient_linear/>", false, true, 1, 1, 0.5},
        {" color=\"#FF0000\"", "<pattern_hatching/>", true, true, 1, 0, 1.0},
        {"", "<!-- a note --><texture_image/>", false, true, 1, 1, 1.0},
        {"", "<pattern_symbol/>", false, true, 1, 1, 1.0},
        // A solid colour element paints nothing yet.
        {"", "<solid_color color=\"red\"/>", true, false, 1, 1, 1.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + c.children);
        Fill const f(c.attributes, c.children);
        EXPECT_EQ(f.value.useSolidColor(), c.useSolidColor);
        EXPECT_EQ(f.value.hasPaint(), c.hasPaint);
        zkColor const color = f.value.getSolidColor();
        EXPECT_NEAR(color.getRGBRed(), c.red, 1e-9);
        EXPECT_NEAR(color.getRGBBlue(), c.blue, 1e-9);
        EXPECT_NEAR(color.getAlpha(), c.alpha, 1e-9);
    }
    // hasPaint is false for this fill, so getPaint has nothing to return and raises an error that
    // names the function.
    Fill const f("", "<solid_color/>");
    auto const failure = failureOf([&] { f.value.getPaint(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getPaint");
}

// The fill's size reaches its paint as the paint's kind takes it: a hatching hands it on to
// its line families, so a percentage gap is a share of the filled area.
TEST(zkFill, TheReferenceSizeReachesEveryPaintKind)
{
    Fill hatched("", "<pattern_hatching><pattern_hatching_line gap=\"10%\"/></pattern_hatching>");
    hatched.value.setRefSize(zkSize2D(300, 400));
    auto const& hatching = static_cast<zkPatternHatching const&>(hatched.value.getPaint());
    EXPECT_NEAR(hatching.getRefLengthX(), 300, 1e-9);
    // The reference length is 500 / sqrt(2) = 353.6, so a 10% gap is 35.36.
    EXPECT_NEAR(hatching.getHatchings()[0].getGap(), 50 / std::sqrt(2.0), 1e-9);

    Fill radial("", "<gradient_radial gradient_units=\"userspace\"/>");
    radial.value.setRefSize(zkSize2D(300, 400));
    // The default centre is half the width: 300 / 2 = 150.
    EXPECT_NEAR(static_cast<zkGradientRadial const&>(radial.value.getPaint()).getCx(), 150,
                1e-9);

    Fill plain("");
    // Without a paint there is nothing to pass the size to, and the call must still go through.
    plain.value.setRefSize(zkSize2D(300, 400));
    EXPECT_FALSE(plain.value.hasPaint());
}

TEST(zkFill, ValuesAndCopies)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkFill const fromValues(settings, counter, zkColor(zkFill::kColorDefault, zkColor::kOpaque),
                            zkFill::kOpacityDefault);
    EXPECT_EQ(fromValues.getRefID(), 1);
    EXPECT_EQ(fromValues.getID().getStringSTL(), "_fill-1");
    EXPECT_EQ(fromValues.getSolidColor(), zkColor(zkColor::kWhite, 1.0));
    EXPECT_FALSE(fromValues.hasPaint());

    auto source = std::make_unique<Fill>(" id=\"f\" color=\"red\"",
                                         "<pattern_hatching><pattern_hatching_line gap=\"50%\"/>"
                                         "</pattern_hatching>");
    std::unique_ptr<zkFill> const cloned(source->value.clone());
    // Only the clone is resized. Its reference length is 50 / sqrt(2) = 35.36, so the 50% gap
    // becomes 17.68 (12.5 * sqrt(2)), while the source still resolves against 1.0 and reads 0.5; a
    // shared paint would give both the same gap.
    cloned->setRefSize(zkSize2D(30, 40));
    auto const& own = static_cast<zkPatternHatching const&>(cloned->getPaint());
    auto const& theirs = static_cast<zkPatternHatching const&>(source->value.getPaint());
    EXPECT_NEAR(theirs.getHatchings()[0].getGap(), 0.5, 1e-9);
    EXPECT_NEAR(own.getHatchings()[0].getGap(), 12.5 * std::sqrt(2.0), 1e-9);
    Fill target("");
    target.value = *cloned;
    // From here on theirs refers to a destroyed paint and must not be used.
    source.reset();
    EXPECT_EQ(target.value.getID().getStringSTL(), "f");
    EXPECT_EQ(target.value.getRefID(), 1);
    EXPECT_TRUE(target.value.hasPaint());
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    std::string const dump =
        cloned->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                          zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    for (char const* name : {"kColorDefault", "mColor", "mOpacity", "zkPatternHatching.cpp"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
