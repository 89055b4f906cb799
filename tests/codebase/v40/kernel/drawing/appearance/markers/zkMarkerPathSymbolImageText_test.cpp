/*
 * Checks markers whose content is given by the user: a path that is scaled to the diameter, and
 * symbol, image and text markers, which give empty paths and keep their attributes. Markup goes
 * through build, and the resulting shape is asked for its fill and stroke paths or, through as,
 * for its own getters. The path tests compare verbs and points with numbers worked out by hand.
 * The text tests take their expected defaults from the settings, so they follow a change of those
 * settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkMarkerImage.h"
#include "zkMarkerPath.h"
#include "zkMarkerSymbol.h"
#include "zkMarkerTestSupport.h"
#include "zkMarkerText.h"
#include "zkMath.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkerTest::allPointsAt;
using zkMarkerTest::as;
using zkMarkerTest::build;
using zkMarkerTest::num;
using zkMarkerTest::pointsNear;
using zkMarkerTest::verbsOf;

TEST(zkMarkerPath, ScaledIntoTheDiameterAboutItsReferencePoint)
{
    struct Case {
        char const* element;
        double x, y, size;
        std::string verbs;
        std::vector<zkPoint2D> points;
    };
    // With ref_x='50%' the reference is 0.5, as the reference length is 1, and s = 4 / 2 = 2. The
    // x values 0 and 2 become (0 - 0.5) * 2 = -1 and (2 - 0.5) * 2 = 3. The lone point (3, 4) has
    // no extent to scale by, so it is not even moved to the position (100, 50).
    Case const cases[] = {
        // s = min(10 / 2, 10 / 1) = 5: the path spans 95 to 105 and 47.5 to 52.5.
        {"<marker_path data='M 0 0 L 2 0 L 2 1 L 0 1 Z' ref_x='1' ref_y='0.5'/>", 100, 50, 10,
         "MLLLZ", {{95, 47.5}, {105, 47.5}, {105, 52.5}, {95, 52.5}}},
        // The default reference point is the origin of the path's own coordinates.
        {"<marker_path data='M -1 -1 L 1 -1 L 0 1 Z'/>", 10, 20, 6, "MLLZ",
         {{7, 17}, {13, 17}, {10, 23}}},
        // A straight path is scaled by the extent it has.
        {"<marker_path data='M 0 0 L 4 0'/>", 0, 0, 8, "ML", {{0, 0}, {8, 0}}},
        {"<marker_path data='M 0 0 L 0 4'/>", 1, 1, 2, "ML", {{1, 1}, {1, 3}}},
        // A percent reference point is a share of the reference length, not of the path.
        {"<marker_path data='M 0 0 L 2 0 L 2 2 Z' ref_x='50%'/>", 0, 0, 4, "MLLZ",
         {{-1, 0}, {3, 0}, {3, 4}}},
        // A single point, and an empty path, come back as they are.
        {"<marker_path data='M 3 4'/>", 100, 50, 10, "M", {{3, 4}}},
        {"<marker_path/>", 100, 50, 10, "", {}},
        // Size 0 shrinks the path onto the position.
        {"<marker_path data='M 0 0 L 4 0'/>", 7, 8, 0, "ML", {{7, 8}, {7, 8}}},
        {"<marker_path data='M 0 0 L 2 0 L 2 1 Z'/>", 7, 8, 0, "MLLZ", {{7, 8}, {7, 8}, {7, 8}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        zkPath2D const fill = built->shape->getFillPath(num(c.x), num(c.y), num(c.size));
        EXPECT_EQ(verbsOf(fill), c.verbs);
        EXPECT_TRUE(pointsNear(fill, c.points, 1e-12));
        EXPECT_EQ(fill.getFillRule(), zkPath2D::kFillRuleNonZero);
        // Compared exactly, without a tolerance: both calls must give the same path.
        EXPECT_EQ(built->shape->getStrokePath(num(c.x), num(c.y), num(c.size)), fill);
    }
}

TEST(zkMarkerPath, KeepsItsDataAndReferencePoint)
{
    auto const built = build("<marker_path data='M 0 0 L 2 0' ref_x='2mm' ref_y='4'/>");
    zkMarkerPath const& marker = as<zkMarkerPath>(built);
    EXPECT_EQ(verbsOf(marker.getPath()), "ML");
    // Lengths with a unit are converted on reading: 2 mm become 2 * 72 / 25.4, about 5.669. The
    // plain 4 below needs no conversion and is compared exactly.
    EXPECT_NEAR(marker.getRefX(), 2 * 2.8346456692913384, 1e-12);
    EXPECT_EQ(marker.getRefY(), 4.0);
}

TEST(zkMarkerSymbolImageText, KeepTheirReferencesAndDrawNothing)
{
    // The elements without attributes are in the list so that a missing reference gives the same
    // empty paths as a present one.
    for (char const* element :
         {"<marker_symbol href='#star' ref_x='2' ref_y='3'/>", "<marker_image source='dot.png'/>",
          "<marker_text text='A'/>", "<marker_symbol/>", "<marker_image/>"}) {
        SCOPED_TRACE(element);
        auto const built = build(element);
        for (double size : {0.0, 10.0}) {
            for (zkPath2D const& path : {built->shape->getFillPath(num(5), num(6), num(size)),
                                         built->shape->getStrokePath(num(5), num(6), num(size))}) {
                EXPECT_TRUE(path.isEmpty());
                EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleNonZero);
            }
        }
    }
    auto const symbol = build("<marker_symbol href='#star' ref_x='2' ref_y='30%'/>");
    EXPECT_EQ(as<zkMarkerSymbol>(symbol).getHRef().getStringSTL(), "#star");
    EXPECT_EQ(as<zkMarkerSymbol>(symbol).getRefX(), 2.0);
    // A percentage is resolved against the reference length, which is 1 here, so 30% reads as 0.3.
    EXPECT_NEAR(as<zkMarkerSymbol>(symbol).getRefY(), 0.3, 1e-15);
    auto const image = build("<marker_image source='pictures/dot.png'/>");
    EXPECT_EQ(as<zkMarkerImage>(image).getSource().getStringSTL(), "pictures/dot.png");
}

TEST(zkMarkerText, DefaultsComeFromTheTextSettings)
{
    auto const built = build("<marker_text/>");
    zkMarkerText const& marker = as<zkMarkerText>(built);
    zkSettingsText const& text = zkMarkupValueTest::settings(false).getTextSettings();
    EXPECT_TRUE(marker.getText().isEmpty());
    // The settings' families pass through zkFontFamily first, so both sides have had the same
    // parsing before the lists are compared.
    EXPECT_EQ(marker.getFontFamily().getFamilies(), zkFontFamily(text.getFamilies()).getFamilies());
    EXPECT_EQ(marker.getFontSize().getSize(), text.getSize());
    EXPECT_EQ(zkFontStyle(text.getStyle()).isPlain(), marker.getFontStyle().isPlain());
    EXPECT_EQ(zkFontStyle(text.getStyle()).isBold(), marker.getFontStyle().isBold());
    EXPECT_FALSE(marker.getOrientation().getIsAutomatic());
    EXPECT_EQ(marker.getOrientation().getAngle(), 0.0);
}

TEST(zkMarkerText, ReadsTextFontStyleAndOrientation)
{
    auto const built = build("<marker_text text='Peak' font='Courier; Helvetica' "
                             "style='bold italic' orientation='90'/>");
    zkMarkerText const& marker = as<zkMarkerText>(built);
    EXPECT_EQ(marker.getText().getStringSTL(), "Peak");
    std::vector<zkString_v3> const& families = marker.getFontFamily().getFamilies();
    // Guards the two index accesses below. It asks for at least two families, so further ones in
    // the list do not fail the test.
    ASSERT_GE(families.size(), 2u);
    // Names are split at the semicolon, stripped of the space after it and put in lower case.
    EXPECT_EQ(families[0].getStringSTL(), "courier");
    EXPECT_EQ(families[1].getStringSTL(), "helvetica");
    EXPECT_TRUE(marker.getFontStyle().isBold());
    EXPECT_TRUE(marker.getFontStyle().isItalic());
    // The markup gives degrees and the getter returns radians: 90 becomes half of pi.
    EXPECT_NEAR(marker.getOrientation().getAngle(), zkMath::kPi050, 1e-12);
    EXPECT_TRUE(as<zkMarkerText>(build("<marker_text orientation='auto'/>"))
                    .getOrientation()
                    .getIsAutomatic());
}
