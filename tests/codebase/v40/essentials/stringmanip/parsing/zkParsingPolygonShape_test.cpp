/*
 * Shape texts are parsed, and the resulting shape is written back as one short line, so that a
 * table row can state kind, direction and lengths at once. Omitted arguments take the defaults of
 * their kind. A text refused under strict settings gives a plain "poly" and an error info, while
 * silent fallbacks repair what they can and record nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../zkMarkupValueTestSupport.h"
#include "zkParsingPolygonShape.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

// "5" for a number, "10%" for a percentage.
std::string lengthText(zkLength const& length)
{
    // Percentages are stored as fractions, so 0.25 has to be multiplied by 100 to print as "25%".
    // A unit that is neither percent nor number is spelled out, which makes it stand out in a
    // mismatch.
    std::ostringstream text;
    if (length.isUnitPercent())
        text << length.getLength() * 100.0 << "%";
    else if (length.getUnitID() == zkLength::kUnitNumber)
        text << length.getLength();
    else
        text << "unit " << length.getUnitID();
    return text.str();
}

std::string lengthsText(std::vector<zkLength> const& lengths)
{
    // Each length brings its own leading blank, so the result can follow the kind or direction
    // directly and an empty list adds nothing.
    std::string text;
    for (zkLength const& length : lengths)
        text += " " + lengthText(length);
    return text;
}

// The kind of the shape and the settings of that kind, as one line.
std::string shapeText(zkPolygonShape const& shape)
{
    std::ostringstream text;
    switch (shape.getType()) {
    // The values are printed in the order of the call's arguments. "jump(2;1;2;3;4;5)" comes back
    // as "jump 2 1 2 3 4 5", so two swapped arguments would show.
    case zkPolygonShape::kJump:
        text << "jump " << shape.getJumpDirection()
             << lengthsText({shape.getJumpOutdentStart(), shape.getJumpOutdentEnd(),
                             shape.getJumpShift(), shape.getJumpLength1(), shape.getJumpLength2()});
        break;
    case zkPolygonShape::kStep:
        text << "step " << shape.getStepDirection()
             << lengthsText({shape.getStepOutdentStart(), shape.getStepOutdentEnd(),
                             shape.getStepShift()});
        break;
    case zkPolygonShape::kRound:
        text << "round" << lengthsText(shape.getRoundings());
        break;
    case zkPolygonShape::kSmooth:
        text << "smooth " << shape.getSmoothFactor();
        break;
    // This is also the line for the shape that refused texts leave behind.
    default:
        text << "poly";
        break;
    }
    return text.str();
}

} // namespace

TEST(zkParsingPolygonShape, ReadsShapesOverTheirDefaults)
{
    // Silent fallbacks pull a value into its range, so a jump direction of 3 becomes 2 and a
    // smooth factor of 2.5 becomes 2, while the unreadable abc takes the default 50%. "round()"
    // holds one empty argument and gives 5%, but "round(" completes none and stays "poly". A spare
    // argument of smooth is ignored even under strict settings, whereas one of step is refused
    // there.
    struct Case {
        char const* text;
        bool silent;
        char const* shape;
        char const* info;
    } const cases[] = {
        {"jump()", false, "jump 1 50% 50% 0% 50% 50%", ""},
        {"jump(2;1;2;3;4;5)", false, "jump 2 1 2 3 4 5", ""},
        {"step(2;25%)", false, "step 2 25% 50% 0%", ""},
        {"step(;;;5)", false, "step 1 50% 50% 5", ""},
        {"round(5;10%;)", false, "round 5 10% 5%", ""},
        {"round()", false, "round 5%", ""},
        {"smooth(0.5;9)", false, "smooth 0.5", ""},
        {"SMOOTH(1)", false, "smooth 1", ""},
        {"step(2;10%;10%;0;1)", false, "poly", "errorCode: 1101\n"},
        {"step(2;10%;10%;0;1)", true, "step 2 10% 10% 0", ""},
        {"jump(3)", false, "poly", "errorCode: 1120\nvalue: 3\n"},
        {"jump(3)", true, "jump 2 50% 50% 0% 50% 50%", ""},
        {"jump(1;abc)", false, "poly", "errorCode: 1140\nvalue: abc\n"},
        {"jump(1;abc)", true, "jump 1 50% 50% 0% 50% 50%", ""},
        {"smooth(2.5)", false, "poly", "errorCode: 1120\nvalue: 2.5\n"},
        {"smooth(2.5)", true, "smooth 2", ""},
        {"round(", false, "poly", "errorCode: 1100\n"},
        {"round(", true, "poly", ""},
        {"poly(1)", false, "poly", "errorCode: 1010\nfnName: poly\n"},
        {"spline(1)", false, "poly", "errorCode: 1010\nfnName: spline\n"},
        {"step", false, "poly", "errorCode: 1010\nfnName: \n"},
        {"spline(1)", true, "poly", ""},
        {"round(5;x(1))", false, "poly", "errorCode: 1000\nvalue: x\n"},
        // A second call behind the first.
        {"jump(1) step(2)", false, "poly", "errorCode: 1000\nvalue: step(2)\n"},
        {"jump(1) step(2)", true, "jump 1 50% 50% 0% 50% 50%", ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.silent ? " silent" : ""));
        zkParsingPolygonShape const parser(sourceSettings(c.silent), zkString_v3(c.text));
        // Info and shape are both checked, because under fallbacks an empty info alone would not
        // show which values were used.
        EXPECT_EQ(textOf(parser.getErrorInfo()), c.info);
        EXPECT_EQ(shapeText(parser.getPolygonShape()), c.shape);
    }
}
