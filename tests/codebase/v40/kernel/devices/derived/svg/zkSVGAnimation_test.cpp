// The animation elements and tooltip groups of the v40 SVG writers, as exact text, from
// animation markup read as the kernel reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkAnimation.h"
#include "zkAnimationTiming.h"
#include "zkObjTooltips.h"
#include "zkObjectCounter.h"
#include "zkSVGAnimation.h"
#include "zkSVGFormat.h"
#include "zkSVGTestSupport.h"
#include "zkSVGTooltip.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkSVGTest::narrow;
using zkSVGTest::kPlain;
using zkSVGTest::kMinified;

namespace {

// The animation part of a circle, read from its markup.
struct Animation {
    // Wraps the given fragment in fixed parent elements, so the path "drawing/circle/animation"
    // leads to the node under test. The fragment must be well formed on its own; an empty string
    // still gives an animation element, with nothing in it.
    explicit Animation(std::string const& content)
        : tree(zkMarkupTest::treeOf("<drawing><circle><animation>" + content +
                                    "</animation></circle></drawing>")),
          value(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/circle/animation"))
    {
    }
    // Members are initialised in the order they are declared here, whatever order the constructor
    // lists them in. The value is built from the settings, the counter and the tree, so it has to
    // stay last; moving it up would hand it members that do not exist yet.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkAnimation value;
};

// Each row gives the content of one animation element and the complete text expected for it, so a
// stray space or a changed attribute order fails as well as a wrong value. A basic animation with
// fading switched off gives no text, just as an empty element does.
TEST(zkSVGAnimation, BasicAndExtendedAnimations)
{
    zkSVGAnimation const writer(kPlain);
    struct Case {
        char const* markup;
        char const* plain;
    } const cases[] = {
        {"", ""},
        {"<animation_basic fading=\"false\"/>", ""},
        {"<animation_basic duration=\"2s\"/>",
         "<animate attributeName=\"opacity\" begin=\"0\" dur=\"2s\" fill=\"freeze\" from=\"0\" "
         "to=\"1\"/>\n"},
        // Items by kind: attributes, colours, transforms, motions, whatever their order.
        {"<animation_extended><animation_motion data=\"M 0 0 L 100 0\" rotate=\"auto\"/>"
         "<animation_transform type=\"shear\"/><animation_attribute attribute_name=\"r\"/>"
         "<animation_color attribute_name=\"fill\" additive=\"true\" cumulative=\"true\"/>"
         "<animation_transform type=\"rotate\" additive=\"true\"/>"
         "</animation_extended>",
         "<animate attributeName=\"r\"/>\n"
         "<animateColor attributeName=\"fill\" additive=\"sum\" accumulate=\"sum\"/>\n"
         "<animateTransform attributeName=\"transform\" type=\"skewX\"/>\n"
         "<animateTransform attributeName=\"transform\" type=\"rotate\" additive=\"sum\"/>\n"
         "<animateMotion path=\"M 0 0 H 100\" rotate=\"auto\"/>\n"},
        {"<animation_extended><animation_transform type=\"scale\"/>"
         "<animation_transform type=\"translate\" cumulative=\"true\"/></animation_extended>",
         "<animateTransform attributeName=\"transform\" type=\"scale\"/>\n"
         "<animateTransform attributeName=\"transform\" type=\"translate\" accumulate=\"sum\"/>\n"},
    };
    // A fresh animation is built per row, so neither settings nor object counts carry over from
    // one row to the next. The markup is printed on failure to show which row broke.
    for (auto const& c : cases) {
        Animation const animation(c.markup);
        EXPECT_EQ(narrow(writer.get(&animation.value)), c.plain) << c.markup;
    }
    // Minified output keeps the same attributes and spacing inside the tag and loses just the line
    // feed after it.
    Animation const fade("<animation_basic duration=\"2s\"/>");
    EXPECT_EQ(narrow(zkSVGAnimation(kMinified).get(&fade.value)),
              "<animate attributeName=\"opacity\" begin=\"0\" dur=\"2s\" fill=\"freeze\" from=\"0\" "
              "to=\"1\"/>");
    // A missing animation is valid input and gives empty text, so a shape without one needs no
    // check before the call.
    EXPECT_EQ(narrow(writer.get(nullptr)), "");
}

// Rotation is either the word "auto" or an angle, and an angle of 0 leaves the attribute out. The
// path moves in both x and y, from 1 2 to 3 4, so its line stays an L instead of being shortened
// to H or V, and the rows differ in the rotation alone.
TEST(zkSVGAnimation, MotionRotation)
{
    zkSVGAnimation const writer(kPlain);
    struct Case {
        char const* rotate;
        char const* attribute;
    } const cases[] = {
        {"auto", " rotate=\"auto\""},
        {"90", " rotate=\"90\""},
        {"-45.5", " rotate=\"-45.5\""},
        {"0", ""},
    };
    for (auto const& c : cases) {
        Animation const animation(std::string("<animation_extended><animation_motion data=\"M 1 2 "
                                              "L 3 4\" rotate=\"") +
                                  c.rotate + "\"/></animation_extended>");
        EXPECT_EQ(narrow(writer.get(&animation.value)),
                  std::string("<animateMotion path=\"M 1 2 L 3 4\"") + c.attribute + "/>\n")
            << c.rotate;
    }
}

// The timing of a colour item, read from its attributes.
struct Timing {
    // The attribute text is joined straight onto the tag name, so a non-empty argument must begin
    // with its own space. An empty one gives a bare timing element.
    explicit Timing(std::string const& attributes)
        : tree(zkMarkupTest::treeOf(
              "<drawing><circle><animation><animation_extended><animation_color><animation_timing" +
              attributes + "/></animation_color></animation_extended></animation></circle></drawing>")),
          value(settings, counter,
                zkMarkupTest::elementFrom(tree, "drawing/circle/animation/animation_extended/"
                                                "animation_color/animation_timing"))
    {
    }
    // The same rule of declaration order applies as in the struct above: the timing value reads
    // the three members before it while it is being built, so it comes last.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkAnimationTiming value;
};

// The result is a run of attributes, each with a leading space, ready to be put after a tag name.
// A repeat count of 0 and a restart of "always" are left out, and "whennotactive" is written in
// the mixed case that SVG requires, since its attribute values are case sensitive.
TEST(zkSVGAnimation, TimingAttributes)
{
    zkSVGAnimation const writer(kPlain);
    struct Case {
        char const* markup;
        char const* attributes;
    } const cases[] = {
        {"", ""},
        {" begin=\"0s;click\"", " begin=\"0s;click\""},
        {" end=\"5s\" restart=\"whennotactive\"", " end=\"5s\" restart=\"whenNotActive\""},
        {" restart=\"never\" repeat_count=\"2.5\" freeze=\"true\"",
         " restart=\"never\" repeatCount=\"2.5\" fill=\"freeze\""},
        {" repeat_count=\"0\" restart=\"always\"", ""},
        {" duration=\"2s\" min=\"1s\" max=\"indefinite\" repeat_duration=\"10s\"",
         " dur=\"2s\" min=\"1s\" max=\"indefinite\" repeatDur=\"10s\""},
    };
    for (auto const& c : cases) {
        Timing const timing(c.markup);
        EXPECT_EQ(narrow(writer.getTimingAttributes(timing.value)), c.attributes) << c.markup;
    }
}

// Lists are joined with semicolons and no spaces, so "0", "0.5" and "1" become "0;0.5;1". For an
// empty list the whole attribute disappears, rather than being written with an empty value.
TEST(zkSVGAnimation, KeyLists)
{
    zkSVGAnimation const writer(kPlain);
    std::vector<zkString_v3> const none;
    std::vector<zkString_v3> const one = {zkString_v3("0")};
    std::vector<zkString_v3> const three = {zkString_v3("0"), zkString_v3("0.5"), zkString_v3("1")};
    EXPECT_EQ(narrow(writer.toList(none)), "");
    EXPECT_EQ(narrow(writer.toList(three)), "0;0.5;1");
    EXPECT_EQ(narrow(writer.getKeyTimes(none)), "");
    EXPECT_EQ(narrow(writer.getKeyTimes(one)), " keyTimes=\"0\"");
    EXPECT_EQ(narrow(writer.getKeyValues(three, false)), " values=\"0;0.5;1\"");
    // The flag changes the attribute name from values to keyPoints, while the list itself is
    // written the same way.
    EXPECT_EQ(narrow(writer.getKeyValues(three, true)), " keyPoints=\"0;0.5;1\"");
    EXPECT_EQ(narrow(writer.getKeyValues(none, true)), "");
    // The spaces within one spline separate its four control numbers, and the semicolon separates
    // one spline from the next, so the entries pass through unchanged.
    EXPECT_EQ(narrow(writer.getKeySplines({zkString_v3("0 0 1 1"), zkString_v3(".5 0 .5 1")})),
              " keySplines=\"0 0 1 1;.5 0 .5 1\"");
    // With 0 as the third argument the dump is empty, and with 1 it names the class. The dump is
    // searched rather than compared whole, so its layout may change without breaking the test.
    EXPECT_EQ(narrow(writer.serialize(2, 3, 0, 0, zkString_v3())), "");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("zkSVGAnimation"),
              std::string::npos);
}

TEST(zkSVGTooltip, AHiddenGroupNamedAfterTheElement)
{
    // The list is left empty on purpose: what is checked is the hidden group itself, with its id
    // and its starting transform.
    std::vector<zkObjTooltips> const tooltips;
    // The id is "tt_" followed by the text passed in, here "7". The plain form has a line feed
    // after the opening tag and another after the closing one; the minified form below has
    // neither.
    EXPECT_EQ(narrow(zkSVGTooltip(kPlain).getDefinition(tooltips, zkString_v3("7"))),
              "<g id=\"tt_7\" visibility=\"hidden\" transform=\"translate(0,0)\">\n</g>\n");
    EXPECT_EQ(narrow(zkSVGTooltip(kMinified).getDefinition(tooltips, zkString_v3("bar_3"))),
              "<g id=\"tt_bar_3\" visibility=\"hidden\" transform=\"translate(0,0)\"></g>");
    EXPECT_NE(narrow(zkSVGTooltip(kPlain).serialize(2, 3, 1, 0, zkString_v3())).find("zkSVGTooltip"),
              std::string::npos);
}

} // namespace
