/*
 * Checks where axis titles are placed and which text they show. A title reads its statements
 * first, then settles its default location, expands its text, measures itself and only then takes
 * a position, since the position depends on the measured size. Cartesian titles are placed against
 * the area covered by line and ticks, while polar ones are tested here for their texts only.
 */
#include "zkAxisLabel.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkChart.h"
#include "zkFunction.h"
#include "zkLabel_OLD.h"
#include "zkMath.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Left, top, right and bottom. The plot is 400 by 300, and the two areas below match it along
// their axis and differ from it across.
const float kLabelPlot[4] = {100.0f, 50.0f, 500.0f, 350.0f};
// What the axis line and ticks cover, stretched along the axis.
const float kXArea[4] = {100.0f, 340.0f, 500.0f, 370.0f};
const float kYArea[4] = {70.0f, 50.0f, 110.0f, 350.0f};

// Gives the title one text, as a statement would. The leading 1 is the axis index, which the
// offset skips because the title doesn't read it.
void say(zkAxisLabel& l, const zkUserSettings* settings, const std::wstring& text)
{
    zkAssign a(settings, zkFunction::kAxisLabelText);
    a.addLong(1);
    a.addString(text);
    a.setArgumentOffset(1);
    l.assign(&a);
}

std::wstring shown(const zkAxisLabel& l) { return l.getLabel()->getText()->getOutputString(); }

TEST(zkAxisLabel, CartesianLocations)
{
    // The expected positions are functions because the size of the text is known only once it has
    // been measured. A title 60 wide, for example, is centred at left = (100 + 500 - 60) / 2 =
    // 270. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
        long axis;
        short location; // kUndefined: the default of the axis
        bool relocated;
        float hOffset, vOffset;
        // Expected left and top, as functions of width w, height h and gap g.
        float (*left)(float w, float g);
        float (*top)(float h, float g);
    } cases[] = {
        {"x default below the ticks", zkChart::kXAxisIndex, zkAlignment::kUndefined, false, 0, 0,
         [](float w, float) { return (100.0f + 500.0f - w) / 2.0f; },
         [](float, float g) { return 370.0f + g; }},
        {"x bottom right", zkChart::kXAxisIndex, zkAlignment::kBottomRight, false, 0, 0,
         [](float w, float) { return 500.0f - w; }, [](float, float g) { return 370.0f + g; }},
        {"x relocated goes on top", zkChart::kXAxisIndex, zkAlignment::kUndefined, true, 0, 0,
         [](float w, float) { return (100.0f + 500.0f - w) / 2.0f; },
         [](float h, float g) { return 340.0f - h - g; }},
        {"y default left of the ticks", zkChart::kYAxisIndex, zkAlignment::kUndefined, false, 0,
         0, [](float w, float g) { return 70.0f - w - g; },
         [](float h, float) { return (50.0f + 350.0f - h) / 2.0f; }},
        {"y top left moved left", zkChart::kYAxisIndex, zkAlignment::kTopLeft, false, -5, 0,
         [](float w, float g) { return 70.0f - w - g - 5.0f; },
         [](float, float) { return 50.0f; }},
        {"automatic places absolutely", zkChart::kXAxisIndex, zkAlignment::kUserDefined, false,
         100, 50, [](float, float) { return 100.0f; }, [](float, float) { return 50.0f; }},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisLabel l(&settings);
        say(l, &settings, L"Revenues");
        zkAssign o(&settings, zkFunction::kAxisLabelOptions);
        o.addLong(c.axis);
        // A void leaves the location undefined, so that setUpDefaultLocation picks it from the
        // axis and the relocation flag.
        if (c.location == zkAlignment::kUndefined)
            o.addVoid();
        else
            o.addShort(c.location);
        o.addFloat(c.hOffset);
        o.addFloat(c.vOffset);
        o.setArgumentOffset(1);
        l.assign(&o);
        // The order counts: the location chooses the side, the string must be final before it is
        // measured, and the position needs the width and height.
        l.setUpDefaultLocation(c.axis, c.relocated);
        l.setUpCartesianString(c.axis);
        l.setUpDimension();
        l.setUpCartesianPosition(kLabelPlot, c.axis == zkChart::kXAxisIndex ? kXArea : kYArea,
                                 c.axis, c.relocated);
        ASSERT_FALSE(l.isError()) << c.name;
        // Using the measured values keeps the expectations independent of the font in use.
        const float w = l.getWidth(), h = l.getHeight(), g = l.getGapDC();
        float r[4];
        l.getBounds(r);
        EXPECT_NEAR(r[0], c.left(w, g), 0.01f) << c.name;
        EXPECT_NEAR(r[1], c.top(h, g), 0.01f) << c.name;
    }
}

// The specifier in the text stands for the axis index on cartesian axes and for the angle in
// degrees on polar ones.
TEST(zkAxisLabel, TextsWithTheAxisIndexOrAngle)
{
    zkUserSettings settings;
    zkAxisLabel x(&settings);
    say(x, &settings, L"|u|");
    x.setUpCartesianString(zkChart::kXAxisIndex);
    EXPECT_EQ(shown(x), L"1");
    zkAxisLabel y(&settings);
    say(y, &settings, L"|u|");
    y.setUpCartesianString(zkChart::kYAxisIndex);
    EXPECT_EQ(shown(y), L"2");

    // The angle from the first axis, in the direction of the chart.
    struct Case {
        float first, angle;
        bool clockwise;
        const wchar_t* text;
    } cases[] = {
        {0.0f, 0.0f, true, L"0"},
        {0.0f, static_cast<float>(zkGRAPH::zkMath::kPi050), true, L"90"},
        {0.0f, static_cast<float>(zkGRAPH::zkMath::kPi050), false, L"270"},
    };
    // The same direction reads as 90 clockwise and as 360 - 90 = 270 the other way round.
    for (const Case& c : cases) {
        zkAxisLabel p(&settings);
        say(p, &settings, L"|u|");
        p.setUpPolarString(c.first, c.angle, c.clockwise);
        EXPECT_EQ(shown(p), c.text);
    }
}

TEST(zkAxisLabel, TextsInTurnAndCentredStyles)
{
    zkUserSettings settings;
    zkAxisLabel l(&settings);
    zkAssign a(&settings, zkFunction::kAxisLabelText);
    a.addLong(1);
    for (const wchar_t* t : {L"A", L"B", L"C"})
        a.addString(t);
    a.setArgumentOffset(1);
    l.assign(&a);
    const wchar_t* expected[] = {L"A", L"B", L"C", L"A", L"B"};
    // The texts repeat when there are more axes than texts: index 3 takes text 3 - 3 = 0, "A", and
    // index 4 takes "B".
    for (long i = 0; i < 5; ++i) {
        l.distributeInputString(i);
        EXPECT_EQ(shown(l), expected[i]);
    }
    // A style statement without an alignment keeps the title centred.
    zkAssign style(&settings, zkFunction::kAxisLabelStyle);
    style.addLong(1);
    style.addString(L"Helvetica");
    style.addShort(14);
    style.setArgumentOffset(1);
    l.assign(&style);
    ASSERT_FALSE(l.isError());
    EXPECT_EQ(l.getLabel()->getText()->getHAlignment(), zkText_OLD::kHCenter);
    // A copy must carry all three input texts and not just the one shown at the moment.
    zkAxisLabel copy(&l);
    EXPECT_EQ(copy.getInputStrings().size(), 3u);
}

} // namespace
