/*
 * Checks that a colour element keeps its colour and its opacity as two separate optional values.
 * Documents come from foreColor, or from treeOf directly for the solid_color element, and
 * elementFrom finds the node to build from. Reading an absent value raises an error, which
 * failureOf catches and returns for inspection, so the other tests ask hasColor and hasOpacity
 * before they call the getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkSolidColor.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// Has to match the nesting that foreColor writes; change the two together.
char const* const kPath = "drawing/circle/fill/pattern_bitmap/pattern_bitmap_forecolor";

// The attributes follow the tag name directly, so a text that is not empty must begin with a
// space.
zkXMLTree foreColor(std::string const& attributes)
{
    return treeOf("<drawing><circle><fill><pattern_bitmap><pattern_bitmap_forecolor" +
                  attributes + "/></pattern_bitmap></fill></circle></drawing>");
}

} // namespace

TEST(zkSolidColor, KeepsWhatTheElementGivesAndNothingElse)
{
    struct Case {
        char const* attributes;
        bool hasColor;
        double alpha;   // of the colour, when given
        bool hasOpacity;
        double opacity; // when given
    };
    // The last two hex digits of a colour are its alpha: 80 is 128, and 128 / 255 is about 0.502.
    Case const cases[] = {
        {"", false, 0, false, 0},
        {" color=\"#FF000080\"", true, 128 / 255.0, false, 0},
        // The opacity is kept apart: the colour keeps its own alpha.
        {" color=\"#FF000080\" opacity=\"0.8\"", true, 128 / 255.0, true, 0.8},
        {" opacity=\"40%\"", false, 0, true, 0.4},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = foreColor(c.attributes);
        zkSolidColor const color(settings, counter, elementFrom(tree, kPath));
        EXPECT_EQ(color.getID().getStringSTL(), "_pattern_bitmap_forecolor-1");
        // These two assert instead of expect, because a wrong answer here would let a getter below
        // raise its error.
        ASSERT_EQ(color.hasColor(), c.hasColor);
        ASSERT_EQ(color.hasOpacity(), c.hasOpacity);
        if (c.hasColor) {
            EXPECT_NEAR(color.getColor().getAlpha(), c.alpha, 1e-9);
        }
        if (c.hasOpacity) {
            EXPECT_NEAR(color.getOpacity(), c.opacity, 1e-9);
        }
    }
}

TEST(zkSolidColor, AMissingValueAskedForIsANullPointer)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = foreColor("");
    zkSolidColor const color(settings, counter, elementFrom(tree, kPath));
    // The call sits in a lambda so that it runs inside failureOf, where the error can be caught.
    auto const noColor = failureOf([&] { color.getColor(); });
    EXPECT_EQ(noColor.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(noColor.function, "getColor");
    EXPECT_EQ(noColor.info, "");
    EXPECT_EQ(failureOf([&] { color.getOpacity(); }).errorID, zkErrorConstants::kNullPointer);
}

// Empty texts take the reader's defaults: the colour none and full opacity.
TEST(zkSolidColor, EmptyValuesOfTheSolidColorElement)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = treeOf("<drawing><circle><fill><solid_color color=\"\" opacity=\"\" "
                                  "id=\"c\"/></fill></circle></drawing>");
    zkSolidColor const color(settings, counter,
                             elementFrom(tree, "drawing/circle/fill/solid_color"));
    EXPECT_EQ(color.getID().getStringSTL(), "c");
    // An attribute that is present but empty still counts as given. Whether the colour itself is
    // none is a separate question, put to the colour object on the next line.
    ASSERT_TRUE(color.hasColor() && color.hasOpacity());
    EXPECT_FALSE(color.getColor().hasColor());
    EXPECT_EQ(color.getOpacity(), 1.0);
}

TEST(zkSolidColor, CopiesOwnTheirValues)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const given = foreColor(" color=\"#00800080\" opacity=\"0.3\"");
    zkXMLTree const empty = foreColor("");
    auto source = std::make_unique<zkSolidColor>(settings, counter, elementFrom(given, kPath));
    std::unique_ptr<zkSolidColor> const cloned(source->clone());
    // The target starts with neither value, so the assignment has to create both.
    zkSolidColor assigned(settings, otherCounter, elementFrom(empty, kPath));
    assigned = *source;
    // With the source gone, the values read below must belong to the copies.
    source.reset();
    for (zkSolidColor const* color : {cloned.get(), &assigned}) {
        ASSERT_TRUE(color->hasColor() && color->hasOpacity());
        EXPECT_NEAR(color->getColor().getAlpha(), 128 / 255.0, 1e-9);
        EXPECT_NEAR(color->getOpacity(), 0.3, 1e-9);
        EXPECT_EQ(color->getRefID(), 1);
    }
    // Assignment takes over the values but leaves the target with the counter it was built by.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);

    // Absent stays absent, also over a target that held both.
    zkSolidColor none(settings, counter, elementFrom(empty, kPath));
    // The reverse direction: the target now holds both values and has to drop them.
    assigned = none;
    EXPECT_FALSE(assigned.hasColor());
    EXPECT_FALSE(assigned.hasOpacity());
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 1, 0, "")
            .getStringSTL();
    // An absent value is dumped as a null pointer. The dump is printed when the search fails.
    EXPECT_NE(dump.find("ZK_NULL_PTR"), std::string::npos) << dump;
}
