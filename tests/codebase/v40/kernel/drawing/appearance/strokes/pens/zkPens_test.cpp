/*
 * Builds basic, wave, marker and text pens from markup and checks their values, defaults and
 * ownership of nested parts. The Pen fixture reads a document and constructs the pen from its
 * element, after which a test may set a reference size, clone, assign or dump it. Caps, markers
 * and texts hang below a pen as child elements, so much of the checking concerns whether copies
 * hold their own and whether assignment releases the old ones. Percentages resolve against 1 until
 * a reference size is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkPenBasic.h"
#include "zkPenMarker.h"
#include "zkPenText.h"
#include "zkPenWave.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// A pen built from its element below a stroke, in a document of its own.
template <typename T>
struct Pen {
    // Children go between the tags as ready markup. The element name serves both for the tag and
    // for the lookup path, so the two cannot drift apart.
    Pen(std::string const& element, std::string const& attributes,
        std::string const& children = "", bool doAllowSilentFallbacks = false)
        : tree(treeOf("<drawing><circle><stroke><" + element + attributes + ">" + children +
                          "</" + element + "></stroke></circle></drawing>",
                      doAllowSilentFallbacks)),
          value(settings, counter, elementFrom(tree, "drawing/circle/stroke/" + element))
    {
    }
    // Members are initialised in the order declared here, whatever the initialiser list says. The
    // value is built from the three before it, so it has to stay last; it is then also destroyed
    // first.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    T value;
};

} // namespace

TEST(zkPenBasic, CapsJoinsAndMiterLimit)
{
    struct Case {
        char const* attributes;
        bool doAllowSilentFallbacks;
        long caps, joins;
        double miterLimit;
    };
    // A missing attribute and "auto" both give 0 for the caps. The last case asks for a miter
    // limit of 250 with silent fallbacks and gets the largest one allowed, 100.
    Case const cases[] = {
        {"", false, 0, 0, 10.0},
        {" line_caps=\"anchorarrow\" line_joins=\"bevel\"", false, 8, 3, 10.0},
        {" line_caps=\"auto\" line_joins=\"miter\" miter_limit=\"4\"", false, 0, 1, 4.0},
        {" line_caps=\"triangle\" miter_limit=\"250\"", true, 4, 0, 100.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Pen<zkPenBasic> const pen("pen_basic", c.attributes, "", c.doAllowSilentFallbacks);
        EXPECT_EQ(pen.value.getLineCaps(), c.caps);
        EXPECT_EQ(pen.value.getLineJoins(), c.joins);
        EXPECT_EQ(pen.value.getMiterLimit(), c.miterLimit);
        EXPECT_FALSE(pen.value.hasCustomCapStart());
        EXPECT_FALSE(pen.value.hasCustomCapEnd());
    }
    Pen<zkPenBasic> const pen("pen_basic", "");
    // A cap that was not given is reported as a null pointer error, so callers need to ask
    // hasCustomCapEnd first.
    auto const failure = failureOf([&] { pen.value.getCustomCapEnd(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getCustomCapEnd");
}

TEST(zkPenBasic, CustomCapsAreOwnedAndGetTheReferenceSize)
{
    auto source = std::make_unique<Pen<zkPenBasic>>(
        "pen_basic", " id=\"p\"",
        "<line_cap_start data=\"M 0 0 L 1 1\"/><line_cap_end ref_x=\"50%\"/>");
    ASSERT_TRUE(source->value.hasCustomCapStart());
    ASSERT_TRUE(source->value.hasCustomCapEnd());
    std::unique_ptr<zkPen_ABC> const cloned(source->value.clone());
    source.reset();
    // clone hands back the abstract base; the downcast holds because the source was a basic pen.
    auto const& copy = static_cast<zkPenBasic const&>(*cloned);
    EXPECT_EQ(copy.getClassID(), zkPen_ABC::kBasic);
    EXPECT_EQ(copy.getID().getStringSTL(), "p");
    EXPECT_FALSE(copy.getCustomCapStart().getPath().isEmpty());
    // No reference size was set, so 50 % is taken of 1.
    EXPECT_EQ(copy.getCustomCapEnd().getRefX(), 0.5);

    // The pen passes its reference size on to the caps it has, and here it must cope with the
    // start cap being absent. At 300 by 400 the length is about 353.55, of which the cap's 50 % is
    // about 176.78.
    Pen<zkPenBasic> endOnly("pen_basic", "", "<line_cap_end ref_x=\"50%\"/>");
    endOnly.value.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(endOnly.value.getRefLength(), 500 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(endOnly.value.getCustomCapEnd().getRefX(), 250 / std::sqrt(2.0), 1e-9);
    EXPECT_FALSE(endOnly.value.hasCustomCapStart());

    // Assigning a pen without caps takes both away.
    Pen<zkPenBasic> const plain("pen_basic", "");
    zkPenBasic target = copy;
    target = plain.value;
    EXPECT_FALSE(target.hasCustomCapStart());
    EXPECT_FALSE(target.hasCustomCapEnd());
    EXPECT_EQ(&target.getCounter(), &copy.getCounter());

    // A cap set again replaces the one there.
    Pen<zkPenBasic> twice("pen_basic", "", "<line_cap_start id=\"a\"/>");
    Pen<zkPenBasic> const other("pen_basic", "", "<line_cap_start id=\"b\"/>");
    twice.value.setCustomCapStart(
        elementFrom(other.tree, "drawing/circle/stroke/pen_basic/line_cap_start"));
    EXPECT_EQ(twice.value.getCustomCapStart().getID().getStringSTL(), "b");
}

TEST(zkPenWave, LengthsAndTheLineOfABasicPen)
{
    // The wave adds length and amplitude to the settings of a basic pen, whose defaults it shares.
    Pen<zkPenWave> const plain("pen_wave", "");
    EXPECT_EQ(plain.value.getClassID(), zkPen_ABC::kWave);
    EXPECT_EQ(plain.value.getLineCaps(), 0);
    EXPECT_EQ(plain.value.getMiterLimit(), 10.0);
    EXPECT_EQ(plain.value.getLength(), 10.0);
    EXPECT_EQ(plain.value.getAmplitude(), 5.0);

    // Both ends of the range are tried: 0.5 is raised to the smallest length of 1, and 20000 is
    // lowered to the largest amplitude of 10000.
    Pen<zkPenWave> const clipped("pen_wave", " length=\"0.5\" amplitude=\"20000\"", "", true);
    EXPECT_EQ(clipped.value.getLength(), 1.0);
    EXPECT_EQ(clipped.value.getAmplitude(), 10000.0);
    auto const failure = failureOf([] {
        Pen<zkPenWave>("pen_wave", " amplitude=\"20000\"");
    });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);

    Pen<zkPenWave> wave("pen_wave", " line_caps=\"round\" line_joins=\"round\" length=\"200%\"",
                        "<line_cap_end/>");
    // 30 by 40 has a diagonal of 50 and so a reference length of about 35.36; 200 % of it is 50
    // times the square root of 2.
    wave.value.setRefSize(zkSize2D(30, 40));
    EXPECT_EQ(wave.value.getLineCaps(), zkStroke::kLineCapRound);
    EXPECT_EQ(wave.value.getLineJoins(), zkStroke::kLineJoinRound);
    EXPECT_NEAR(wave.value.getLength(), 50 * std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(wave.value.hasCustomCapEnd());
    std::unique_ptr<zkPen_ABC> const copy(wave.value.clone());
    // The clone was never given a size itself, so the resolved length shows that it took the
    // reference length along.
    EXPECT_NEAR(static_cast<zkPenWave const&>(*copy).getLength(), 50 * std::sqrt(2.0), 1e-9);
    std::string const dump = static_cast<zkPenWave const&>(*copy)
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants,
                                            zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The names come from several levels: the wave's own constants and members, the basic pen's,
    // the common pen class's and those of the nested end cap. The start cap's member is listed
    // although no start cap is set.
    for (char const* name : {"kAmplitudeLengthMax", "mLineCaps", "mAmplitude",
                             "mCustomCapStart", "zkLineCap.cpp", "kBasic"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}

TEST(zkPenMarker, MarkersInDocumentOrder)
{
    // The note between the markers must neither count as a marker nor end the list.
    Pen<zkPenMarker> const pen("pen_marker", "",
                               "<marker_circle/><!-- a note --><marker_star/><marker_circle/>");
    EXPECT_EQ(pen.value.getClassID(), zkPen_ABC::kMarker);
    ASSERT_EQ(pen.value.getMarkers().size(), 3u);
    long const ids[] = {2, 8, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pen.value.getMarkers()[i]->getClassID(), ids[i]);
    EXPECT_EQ(pen.value.getGap(), 0.0);
    // Unlike a line cap, a marker pen without an orientation uses a fixed angle of 0 and is not
    // automatic.
    EXPECT_FALSE(pen.value.getOrientation().getIsAutomatic());
    EXPECT_EQ(pen.value.getOrientation().getAngle(), 0.0);

    zkPenMarker copy = pen.value;
    // Going through a reference still assigns the object to itself. Deleting the old markers
    // before copying would leave nothing to copy.
    zkPenMarker const& same = copy;
    copy = same; // assigning a pen to itself keeps its markers
    EXPECT_EQ(copy.getMarkers().size(), 3u);
    // Copying markers appends to those already there, 3 and 3 making 6; to replace them,
    // deleteMarkers has to come first.
    copy.copyMarkers(pen.value.getMarkers());
    EXPECT_EQ(copy.getMarkers().size(), 6u);
    copy.deleteMarkers();
    EXPECT_FALSE(copy.hasMarkers());
    // The first pen still has its three markers, as the copy deleted only its own.
    EXPECT_EQ(pen.value.getMarkers().size(), 3u);
}

TEST(zkPenMarker, APercentGapIsAShareOfTheReferenceLength)
{
    Pen<zkPenMarker> pen("pen_marker", " gap=\"50%\" orientation=\"auto\"");
    EXPECT_EQ(pen.value.getGap(), 0.5);
    // A size of zero is a valid reference and not the same as none: the gap drops from 0.5 to 0. A
    // later size replaces it, and 30 by 40 gives half of about 35.36.
    pen.value.setRefSize(zkSize2D(0, 0));
    EXPECT_EQ(pen.value.getGap(), 0.0);
    pen.value.setRefSize(zkSize2D(30, 40));
    EXPECT_NEAR(pen.value.getGap(), 12.5 * std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(pen.value.getOrientation().getIsAutomatic());
}

TEST(zkPenText, TextRepeatGapAndOrientation)
{
    Pen<zkPenText> const plain("pen_text", "");
    EXPECT_EQ(plain.value.getClassID(), zkPen_ABC::kText);
    // Text repeats along the stroke unless the markup says otherwise.
    EXPECT_TRUE(plain.value.getDoRepeat());
    EXPECT_EQ(plain.value.getGap(), 0.0);
    EXPECT_EQ(plain.value.getOrientation().getAngle(), 0.0);
    EXPECT_FALSE(plain.value.hasText());
    auto const failure = failureOf([&] { plain.value.getText(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getText");

    Pen<zkPenText> const pen("pen_text", " repeat=\"false\" gap=\"4\" orientation=\"90\"",
                             "<text>along</text>");
    EXPECT_FALSE(pen.value.getDoRepeat());
    EXPECT_EQ(pen.value.getGap(), 4.0);
    EXPECT_NEAR(pen.value.getOrientation().getAngle(), M_PI / 2, 1e-9);
    EXPECT_TRUE(pen.value.hasText());

    zkPenText copy = pen.value;
    EXPECT_TRUE(copy.hasText());
    // Differing addresses show that the copy has a text object of its own.
    EXPECT_NE(&copy.getText(), &pen.value.getText());
    // Assigning from a pen without text takes the text away instead of keeping the old one.
    copy = plain.value;
    EXPECT_FALSE(copy.hasText());
}
