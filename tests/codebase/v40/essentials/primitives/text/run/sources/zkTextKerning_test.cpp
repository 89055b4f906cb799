/*
 * Exercises kerning built from four lists, in the order word spacings, horizontal offsets,
 * vertical offsets and rotations, or from a fixed length. The look-ups read those lists by index,
 * and the same data decides whether text must be split into glyphs. Change flags start set;
 * markChanges rewrites the first four by comparing list with list, and the dump prints all ten.
 * flagsOf turns the four list flags into a string, so one comparison covers them together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "zkSerialize.h"
#include "zkTextConstants.h"
#include "zkTextKerning.h"

using namespace zkGRAPH;

namespace {

using List = std::vector<double>;

// Reads index 3 first and index 0 last, so the string runs rotation, vertical, horizontal, word. A
// change in the word spacings alone therefore reads "0001".
std::string flagsOf(zkTextKerning const& kerning)
{
    std::string flags;
    for (unsigned long i = 4; i-- > 0;)
        flags += kerning.hasChanged(i) ? '1' : '0';
    return flags;
}

} // namespace

TEST(zkTextKerning, EmptyListsGiveZeroAndDoNotSplit)
{
    zkTextKerning const kerning(List{}, List{}, List{}, List{});
    for (unsigned long i : {0ul, 1ul, 100ul}) {
        EXPECT_DOUBLE_EQ(kerning.getWordSpacing(i), 0.0);
        EXPECT_DOUBLE_EQ(kerning.getGlyphHorizontalOffset(i), 0.0);
        EXPECT_DOUBLE_EQ(kerning.getGlyphVerticalOffset(i), 0.0);
        EXPECT_DOUBLE_EQ(kerning.getGlyphRotationOffset(i), 0.0);
    }
    EXPECT_FALSE(kerning.hasGlyphOffsets());
    EXPECT_FALSE(kerning.doSplitIntoGlyphs());
    EXPECT_FALSE(kerning.hasFixedLength());
    for (unsigned long i = 0; i < 10; ++i)
        EXPECT_TRUE(kerning.hasChanged(i)) << i;
    // Ten flags exist, so index 9 is the last valid one and 10 must throw rather than report a
    // state.
    EXPECT_THROW(kerning.hasChanged(10), std::out_of_range);
}

TEST(zkTextKerning, ShortListsRepeatTheirLastValue)
{
    zkTextKerning const kerning(List{5}, List{1, 2, 3}, List{}, List{0.5, -0.5});
    struct Case {
        unsigned long index;
        double word;
        double horizontal;
        double rotation;
    };
    // Index 2 is the last horizontal entry but already past the two rotations, which answer with
    // -0.5. Index 7 is past every list: word spacing stays 5, horizontal stays 3, and the empty
    // vertical list still gives 0.
    for (Case const c : {Case{0, 5, 1, 0.5}, Case{2, 5, 3, -0.5}, Case{7, 5, 3, -0.5}}) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(kerning.getWordSpacing(c.index), c.word);
        EXPECT_DOUBLE_EQ(kerning.getGlyphHorizontalOffset(c.index), c.horizontal);
        EXPECT_DOUBLE_EQ(kerning.getGlyphVerticalOffset(c.index), 0.0);
        EXPECT_DOUBLE_EQ(kerning.getGlyphRotationOffset(c.index), c.rotation);
    }
}

TEST(zkTextKerning, GlyphListsAndFixedLengthsSplitWordSpacingsDoNot)
{
    struct Case {
        char const* name;
        zkTextKerning kerning;
        bool split;
    };
    // A fixed length asks for glyphs when it is above zero, however small: 0.5 splits, while 0 and
    // -5 do not.
    Case const cases[] = {
        {"word spacings only", zkTextKerning(List{2}, List{}, List{}, List{}), false},
        {"vertical offsets", zkTextKerning(List{}, List{}, List{1}, List{}), true},
        {"rotation", zkTextKerning(List{}, List{}, List{}, List{0.1}), true},
        {"a fixed length of 100", zkTextKerning(zkTextFixedLength(100, true, false)), true},
        {"a fixed length of 0.5", zkTextKerning(zkTextFixedLength(0.5, true, false)), true},
        {"a fixed length of 0", zkTextKerning(zkTextFixedLength(0, true, false)), false},
        {"a fixed length of -5", zkTextKerning(zkTextFixedLength(-5, false, true)), false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kerning.doSplitIntoGlyphs(), c.split);
    }
    zkTextKerning kerning(List{2}, List{}, List{}, List{});
    // Word spacings alone would not split, so the positive length of 40 is what turns the answer
    // to true here.
    kerning.setFixedLength(zkTextFixedLength(40, false, true));
    EXPECT_TRUE(kerning.doSplitIntoGlyphs());
    EXPECT_TRUE(kerning.getFixedLength().getDoAdjustGlyphSize());
    EXPECT_EQ(flagsOf(kerning), "1111") << "setting the length leaves the flags";
}

TEST(zkTextKerning, MarkChangesComparesEachListWithinAThousandth)
{
    struct Case {
        char const* name;
        zkTextKerning other;
        char const* flags;  // rotation, vertical, horizontal, word
    };
    // The horizontal list {1, 2} is the same in each case below. A vertical 1.0005 is 0.0005 away
    // from 1.0 and counts as equal, whereas 1.002 is 0.002 away and sets flag 2.
    zkTextKerning const base(List{1}, List{1, 2}, List{1.0}, List{});
    Case const cases[] = {
        {"all within 0.001", zkTextKerning(List{1}, List{1, 2}, List{1.0005}, List{}), "0000"},
        {"vertical beyond", zkTextKerning(List{1}, List{1, 2}, List{1.002}, List{}), "0100"},
        {"one value against two equal ones", zkTextKerning(List{1, 1}, List{1, 2}, List{1}, List{}),
         "0001"},
        {"a rotation added", zkTextKerning(List{1}, List{1, 2}, List{1}, List{0}), "1000"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case marks a new copy, since markChanges overwrites the flags and a shared object
        // would carry one result into the next.
        zkTextKerning kerning(base);
        kerning.markChanges(c.other);
        EXPECT_EQ(flagsOf(kerning), c.flags);
        for (unsigned long i = 4; i < 10; ++i)
            EXPECT_TRUE(kerning.hasChanged(i)) << "flags past the lists are kept";
    }
}

TEST(zkTextKerning, DumpShowsTenFlagsAndTheFixedLength)
{
    zkTextKerning kerning(List{1.5}, List{}, List{}, List{});
    std::string text = kerning.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                         zkSerialize::kAddAllSubLevels, 0, "")
                           .getStringSTL();
    EXPECT_NE(text.find("\"1111111111\""), std::string::npos) << text;
    EXPECT_NE(text.find("mFixedLength"), std::string::npos) << text;
    EXPECT_NE(text.find("1.5"), std::string::npos) << text;
    // Comparing the object with itself finds four equal lists and clears flags 0 to 3. The dump
    // writes the highest index first, so the zeros appear at the right end.
    kerning.markChanges(kerning);
    text = kerning.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                             zkSerialize::kAddAllSubLevels, 0, "")
               .getStringSTL();
    EXPECT_NE(text.find("\"1111110000\""), std::string::npos) << text;
}
