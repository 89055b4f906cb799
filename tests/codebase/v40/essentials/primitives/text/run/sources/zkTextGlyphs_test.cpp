/*
 * Checks zkTextGlyphs, a record of parallel lists holding glyph texts, bounds, positions, frames
 * and transforms. Each list is set whole and on its own, and nothing forces equal lengths, so a
 * getter checks its index against its own list. The number of visible glyphs follows the
 * positions, not the glyph texts. The tests go from the empty record through setting and copying
 * to the dump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkTextGlyphs.h"

#include "../../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkTextTest::failureOf;

TEST(zkTextGlyphs, ANewRecordHasNothingAndEveryGetterNamesItsList)
{
    zkTextGlyphs const glyphs;
    EXPECT_EQ(glyphs.getNumOfGlyphs(), 0u);
    EXPECT_EQ(glyphs.getNumOfVisibleGlyphs(), 0u);
    // Every row pairs a getter with the size entry its error must report, so a getter that checks
    // the wrong list is caught even though all lists are empty.
    struct Case {
        char const* function;
        char const* sizeKey;
        std::function<void()> call;
    };
    Case const cases[] = {
        {"getGlyph", "mGlyphs.size()", [&] { glyphs.getGlyph(0); }},
        {"getBounds", "mBounds.size()", [&] { glyphs.getBounds(0); }},
        {"getRelativePosition", "mRelativePositions.size()", [&] { glyphs.getRelativePosition(0); }},
        {"getRelativeFrame", "mRelativeFrames.size()", [&] { glyphs.getRelativeFrame(0); }},
        {"getPosition", "mPositions.size()", [&] { glyphs.getPosition(0); }},
        {"getFrame", "mFrames.size()", [&] { glyphs.getFrame(0); }},
        {"getTransform", "mTransforms.size()", [&] { glyphs.getTransform(0); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.function);
        auto const failure = failureOf(c.call);
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(failure.function, c.function);
        EXPECT_EQ(failure.detail(c.sizeKey), "0") << failure.dump;
        EXPECT_EQ(failure.detail("index"), "0") << failure.dump;
    }
}

TEST(zkTextGlyphs, ListsAreSetWholeAndMayDifferInLength)
{
    zkTextGlyphs glyphs;
    glyphs.setGlyphs({"a", "b", "c", "d", "e"});
    glyphs.setPositions({zkPoint2D(1, 2), zkPoint2D(3, 4), zkPoint2D(5, 6)});
    // Five texts but three positions give three visible glyphs.
    EXPECT_EQ(glyphs.getNumOfGlyphs(), 5u);
    EXPECT_EQ(glyphs.getNumOfVisibleGlyphs(), 3u);
    EXPECT_EQ(glyphs.getGlyph(4).getStringSTL(), "e");
    EXPECT_EQ(glyphs.getPosition(2), zkPoint2D(5, 6));
    // Index 3 would be valid in the list of five texts, so the failure proves that the positions
    // are the list checked.
    auto const failure = failureOf([&] { glyphs.getPosition(3); });
    EXPECT_EQ(failure.detail("mPositions.size()"), "3") << failure.dump;
    EXPECT_EQ(failure.detail("index"), "3") << failure.dump;

    glyphs.setPositions({});
    EXPECT_EQ(glyphs.getNumOfVisibleGlyphs(), 0u);
    EXPECT_EQ(glyphs.getNumOfGlyphs(), 5u) << "an empty list empties that list only";
}

TEST(zkTextGlyphs, CopiesAreEqualAndIndependent)
{
    zkTextGlyphs glyphs;
    glyphs.setGlyphs({"x"});
    glyphs.setBounds({zkRect2D(0, -8, 5, 10)});
    glyphs.setRelativeFrames({zkPath2D(zkRect2D(0, -8, 5, 10))});
    zkTransform2D turn;
    // A real rotation is used because a lost transform could pass unnoticed if it were the
    // identity.
    turn.setToRotation(0.5, zkPoint2D(2, 3));
    glyphs.setTransforms({turn});
    zkTextGlyphs copy(glyphs);
    // The source changes after the copy was made; the copy must keep "x" and its one transform.
    glyphs.setGlyphs({"y", "z"});
    glyphs.setTransforms({});
    EXPECT_EQ(copy.getNumOfGlyphs(), 1u);
    EXPECT_EQ(copy.getGlyph(0).getStringSTL(), "x");
    EXPECT_TRUE(copy.getBounds(0) == zkRect2D(0, -8, 5, 10));
    // A rectangle's path has four points; closing it does not add a fifth.
    EXPECT_EQ(copy.getRelativeFrame(0).getNumOfPoints(), 4u);
    // The transforms are compared through their dumped text, one level deep.
    EXPECT_EQ(copy.getTransform(0).serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                             1, 0, "").getStringSTL(),
              turn.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 1, 0, "")
                  .getStringSTL());
    // Assignment replaces the old contents, so the count goes from 1 to 2 instead of adding up to
    // 3. Assigning the object to itself must then leave both glyphs in place.
    copy = glyphs;
    EXPECT_EQ(copy.getNumOfGlyphs(), 2u);
    copy = copy;
    EXPECT_EQ(copy.getNumOfGlyphs(), 2u);
}

TEST(zkTextGlyphs, DumpListsTheVariablesAndNestsTheTransforms)
{
    zkTextGlyphs glyphs;
    glyphs.setGlyphs({"q"});
    glyphs.setBounds({zkRect2D(0, -8, 5, 10)});
    glyphs.setTransforms({zkTransform2D()});
    std::string const text = glyphs.serialize(zkSerialize::kTargetDebug,
                                              zkSerialize::kAddVariablesOnly,
                                              zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // Lists that were not set must appear by name as well, and the rectangle is written in the
    // order of its constructor arguments.
    for (char const* label : {"mGlyphs: 1", "[0]: \"q\"", "mBounds: 1", "0 -8 5 10", "mRelativeFrames",
                              "mRelativePositions", "mFrames", "mPositions", "zkTransform2D"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // With 0 sublevels the dump is empty, whatever the record holds.
    EXPECT_EQ(glyphs.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0, "")
                  .getStringSTL(),
              "");
}
