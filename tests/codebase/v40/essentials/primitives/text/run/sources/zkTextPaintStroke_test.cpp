/*
 * Exercises the paints and the stroke that a text run draws with. Entries are optional: presence
 * queries tell whether one can be used, and asking for an absent border, background or stroke
 * raises an index error. Both classes carry change flags that start set and that markChanges
 * updates from a second object, while replacing an entry leaves them alone. The helpers condense
 * flags into a string and exceptions into an error number, so each expectation stays a single
 * comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkErrorConstants.h"
#include "zkFill_v3.h"
#include "zkException.h"
#include "zkPaintConstants_v3.h"
#include "zkPaint_v3.h"
#include "zkSerialize.h"
#include "zkStroke_v3.h"
#include "zkTextConstants.h"
#include "zkTextPaint.h"
#include "zkTextStroke.h"

using namespace zkGRAPH;

namespace {

// Goes from id 3 down to 0, giving effects, background, border, fill from left to right, the same
// order the dump uses.
std::string flagsOf(zkTextPaint const& paint)
{
    std::string flags;
    for (unsigned long id = 4; id-- > 0;)
        flags += paint.hasChanged(id) ? '1' : '0';
    return flags;
}

// Takes a plain function pointer, so a lambda passed here must capture nothing; that is why the
// callers build their object inside the lambda. The result is 0 when nothing is thrown, and
// exceptions other than zkException pass through to the test framework.
long errorOf(void (*call)())
{
    try {
        call();
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

zkPaint_v3 red()
{
    return zkPaint_v3(zkColor(1.0, 0.0, 0.0, 1.0));
}

} // namespace

TEST(zkTextPaint, TheDefaultFillsWithOpaqueBlackAndHasNothingElse)
{
    zkTextPaint const paint;
    EXPECT_TRUE(paint.hasFillPaint());
    EXPECT_TRUE(paint.hasFillColorSolid());
    EXPECT_FALSE(paint.hasFillColorGradient());
    EXPECT_FALSE(paint.hasBorderPaint());
    EXPECT_FALSE(paint.hasBorderColorSolid());
    EXPECT_FALSE(paint.hasBackgroundPaint());
    EXPECT_FALSE(paint.hasEffects());
    EXPECT_EQ(paint.getEffects(), nullptr);
    EXPECT_EQ(paint.getFillPaint().getClassID(), zkPaintConstants_v3::kColorSolid);
    EXPECT_EQ(flagsOf(paint), "1111");
    // One flag each for fill, border, background and effects, so 3 is the highest valid id.
    EXPECT_THROW(paint.hasChanged(4), std::out_of_range);
    EXPECT_EQ(errorOf([] { zkTextPaint().getBorderPaint(); }), zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(errorOf([] { zkTextPaint().getBackgroundPaint(); }),
              zkErrorConstants::kIndexOutOfRange);
}

TEST(zkTextPaint, EntriesAreStoredByAttributeAndFlagsLeftAlone)
{
    zkTextPaint paint(red(), zkPaint_v3(), red());
    EXPECT_FALSE(paint.hasBorderPaint()) << "an entry that paints nothing";
    EXPECT_TRUE(paint.hasBackgroundPaint());
    // Brings the flags to a mixed state first: the border flag is cleared because neither side has
    // a usable border. If setPaint touched that flag, the comparison with the saved string would
    // show it.
    paint.markChanges(zkTextPaint(red(), zkPaint_v3()));
    std::string const before = flagsOf(paint);
    paint.setPaint(zkPaint_v3(zkColorGradientLinear_v3(1, false, zkFill_v3(), zkMetadata_v3())),
                   zkTextConstants::kAttributeIDPaintBorder);
    EXPECT_TRUE(paint.hasBorderColorGradient());
    EXPECT_FALSE(paint.hasBorderColorSolid());
    EXPECT_EQ(flagsOf(paint), before);
}

TEST(zkTextPaint, MarkChangesComparesFillBorderAndBackground)
{
    struct Case {
        char const* name;
        zkTextPaint mine;
        zkTextPaint theirs;
        char const* flags;  // effects, background, border, fill
    };
    // The leading 1 in each expected string is the effects flag, which stays set throughout. A
    // border that paints nothing counts as no border, so the second case leaves the border flag at
    // 0.
    Case const cases[] = {
        // Colours never compare equal, so two default fills count as changed.
        {"two defaults", zkTextPaint(), zkTextPaint(), "1001"},
        {"a border that paints nothing against none", zkTextPaint(red(), zkPaint_v3()),
         zkTextPaint(red()), "1001"},
        {"a border against none", zkTextPaint(red(), red()), zkTextPaint(red()), "1011"},
        {"empty fills on both sides", zkTextPaint(zkPaint_v3()), zkTextPaint(zkPaint_v3()),
         "1000"},
        {"a background on one side", zkTextPaint(zkPaint_v3(), zkPaint_v3(), red()),
         zkTextPaint(zkPaint_v3()), "1100"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        zkTextPaint paint(c.mine);
        paint.markChanges(c.theirs);
        EXPECT_EQ(flagsOf(paint), c.flags);
        // A default paint starts at "1111", which none of the cases expects, so a match proves
        // that assignment replaced the flags.
        zkTextPaint copy;
        copy = paint;
        EXPECT_EQ(flagsOf(copy), c.flags) << "copies keep the flags";
    }
}

TEST(zkTextPaint, DumpShowsTheFlagsEffectsFirstAndEveryPaint)
{
    zkTextPaint paint(red(), red());
    // Fill differs because one side has none, and border differs because colours never compare
    // equal. Neither side has a background, which leaves the single 0 in "1011".
    paint.markChanges(zkTextPaint(zkPaint_v3(), red()));
    std::string const text = paint.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesOnly,
                                             zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("mChangedFlags: \"1011\""), std::string::npos) << text;
    // Both stored paints follow, each in its own block.
    EXPECT_NE(text.find("zkPaint_v3.cpp"), std::string::npos) << text;
    // The first and last header must lie more than 100 characters apart, so one block matched
    // twice cannot pass.
    EXPECT_LT(text.find("/zkPaint_v3.cpp\n"), text.rfind("/zkPaint_v3.cpp\n") - 100) << text;
}

TEST(zkTextStroke, TheBorderStrokeIsPresentOrNotAndOnlyThatCounts)
{
    zkTextStroke const none;
    EXPECT_FALSE(none.hasBorderStroke());
    EXPECT_TRUE(none.hasChanged(0));
    EXPECT_THROW(none.hasChanged(1), std::out_of_range);
    EXPECT_EQ(errorOf([] { zkTextStroke().getBorderStroke(); }),
              zkErrorConstants::kIndexOutOfRange);

    // Braces are needed here: with parentheses the line would declare a function instead of an
    // object.
    zkTextStroke bordered{zkStroke_v3()};
    EXPECT_TRUE(bordered.hasBorderStroke()) << "contents are not examined";
    // A default stroke draws nothing, yet the border stroke counts as present because it was
    // supplied.
    EXPECT_FALSE(bordered.getBorderStroke().hasStroke());

    // The flag starts at 1 and agreement does not clear it, unlike the paint flags, which drop to
    // 0 when both sides match.
    zkTextStroke a;
    a.markChanges(zkTextStroke());
    EXPECT_TRUE(a.hasChanged(0)) << "agreeing strokes leave the flag as it was";
    a.markChanges(bordered);
    EXPECT_TRUE(a.hasChanged(0));

    zkTextStroke later;
    later.setStroke(zkStroke_v3(), zkTextConstants::kAttributeIDStrokeBorder);
    EXPECT_TRUE(later.hasBorderStroke());
    std::string const text = later.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesOnly,
                                             zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("mChangedFlags: \"1\""), std::string::npos) << text;
    EXPECT_NE(text.find("zkStroke_v3"), std::string::npos) << text;
}
