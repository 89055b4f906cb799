/*
 * Tests the dash style on its own: a list of at most 100 segment lengths that alternate between
 * line and gap, with an offset and a cap type. It can be filled from a preset number, a
 * statement's stroke argument, a caller's array or another style. The walking test treats the list
 * as a pattern that repeats along the line. The last test checks error reporting by making each
 * call on a style and on a plain error record and comparing the two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "zkDashStyle_OLD.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkTestStatement.h"

namespace {

// getPattern() fills as many floats as getNumOfSegments() reports, so the buffer gets that size
// first. The cast to size_t relies on the count not being negative, since a negative one would ask
// for a huge vector.
std::vector<float> segments(const zkDashStyle_OLD& d)
{
    std::vector<float> out(size_t(d.getNumOfSegments()));
    d.getPattern(out.data());
    return out;
}

} // namespace

TEST(zkDashStyle_OLD, PresetsAndUnknownNumbers)
{
    struct Case {
        short id;
        std::vector<float> segments;
    };
    const Case cases[] = {
        {zkDashStyle_OLD::kSolid, {}},
        {zkDashStyle_OLD::kDash, {5, 2}},
        {zkDashStyle_OLD::kDashDot, {5, 2, 2, 2}},
        {zkDashStyle_OLD::kDashDotDot, {5, 2, 2, 2, 2, 2}},
        {zkDashStyle_OLD::kDot, {2, 2}},
        {zkDashStyle_OLD::kLongDash, {10, 2}},
        {zkDashStyle_OLD::kLongDashDash, {10, 2, 5, 2}},
        {zkDashStyle_OLD::kLongDashDot, {10, 2, 2, 2}},
        {zkDashStyle_OLD::kLongDashDotDot, {10, 2, 2, 2, 2, 2}},
        {9, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        // Starts with a segment, an offset of 3 and cap type 2, so the checks show that set()
        // replaces all of them, even when the number is unknown.
        zkDashStyle_OLD d(short(1), std::vector<float>{7, 7, 7}.data(), 3.0f, short(2));
        d.set(c.id);
        EXPECT_EQ(segments(d), c.segments) << c.id;
        // The stored length must match the sum of the segments, for example 10 + 2 + 5 + 2 = 19
        // for kLongDashDash, and 0 without segments.
        EXPECT_FLOAT_EQ(d.getPatternLength(),
                        std::accumulate(c.segments.begin(), c.segments.end(), 0.0f));
        EXPECT_FLOAT_EQ(d.getOffset(), 0.0f);
        EXPECT_EQ(d.getCapType(), 1);
        EXPECT_FALSE(d.isError());
    }
}

TEST(zkDashStyle_OLD, StrokeArgumentSkipsTheWidth)
{
    struct Case {
        std::vector<float> items;
        std::vector<float> segments;
        float offset;
    };
    // The first item is the width. {2, 6} leaves a single item, which becomes neither segment nor
    // offset; {2, 6, 3, 1.25} gives segments 6 and 3 with offset 1.25. Segments lose their
    // fraction, so 4.7 becomes 4, but the offset keeps it.
    const Case cases[] = {
        {{2}, {}, 0},
        {{2, 6}, {}, 0},
        {{2, 6, 3}, {6, 3}, 0},
        {{2, 6, 3, 1.25f}, {6, 3}, 1.25f},
        {{2, 6, 3, 4, 1, 0.5f}, {6, 3, 4, 1}, 0.5f},
        {{1, 4.7f, 2}, {4, 2}, 0},
    };
    for (const Case& c : cases) {
        // The stroke list is the second argument and the statement starts at index 1, so the style
        // has to read from the current argument offset; the list at index 0 is empty.
        zkTestStatement s(zkFunction::kAddLine, {{}, c.items}, 1);
        zkDashStyle_OLD d(s.get());
        EXPECT_EQ(segments(d), c.segments);
        EXPECT_FLOAT_EQ(d.getOffset(), c.offset);
    }
}

TEST(zkDashStyle_OLD, ListsAreClampedToOneHundredSegments)
{
    std::vector<float> many(150);
    // The values run from 1 to 150, so index 99 holds 100 and the 100 segments that are kept add
    // up to 100 * 101 / 2 = 5050.
    std::iota(many.begin(), many.end(), 1.0f);
    zkDashStyle_OLD d;
    d.setPattern(150, many.data());
    EXPECT_EQ(d.getNumOfSegments(), 100);
    EXPECT_FLOAT_EQ(d.getNthSegment(99), 100);
    EXPECT_FLOAT_EQ(d.getNthSegment(100), 0);
    EXPECT_FLOAT_EQ(d.getPatternLength(), 5050);

    // A full list takes no further segment, and the count stays at 100.
    d.addSegment(1);
    EXPECT_EQ(d.getNumOfSegments(), 100);

    d.setPattern(-3, many.data());
    EXPECT_EQ(d.getNumOfSegments(), 0);
    // After the list was emptied, adding starts again at the first place and brings the length up
    // to date: 4 + 1 = 5.
    d.addSegment(4);
    d.addSegment(1);
    EXPECT_EQ(segments(d), (std::vector<float>{4, 1}));
    EXPECT_FLOAT_EQ(d.getPatternLength(), 5);
}

TEST(zkDashStyle_OLD, WalkingThePattern)
{
    zkDashStyle_OLD d(zkDashStyle_OLD::kDash);
    struct Case {
        float position;
        bool gap;
    };
    // kDash is a line of 5 and a gap of 2, so it repeats every 7. A position on a boundary belongs
    // to the segment that begins there: 5 is already gap, 7 is line again, and 12 = 7 + 5 is gap.
    for (Case c : {Case{4.9f, false}, Case{5, true}, Case{6.5f, true}, Case{7, false},
                   Case{12, true}, Case{0, false}})
        EXPECT_EQ(d.isGap(c.position), c.gap) << c.position;
    // getSegmentLength() gives what is left of the segment at a position: 5 - 1 = 4 inside the
    // line, 7 - 5.5 = 1.5 inside the gap.
    EXPECT_NEAR(d.getSegmentLength(1), 4, 1e-5);
    EXPECT_NEAR(d.getSegmentLength(5.5f), 1.5f, 1e-5);

    // Without segments nothing is a gap and nothing is left to walk.
    zkDashStyle_OLD solid;
    EXPECT_FALSE(solid.isGap(3));
    EXPECT_FLOAT_EQ(solid.getSegmentLength(3), 0);
}

TEST(zkDashStyle_OLD, CopyAndReset)
{
    const float lengths[] = {3, 1};
    zkDashStyle_OLD source(2, lengths, 0.5f, zkDashStyle_OLD::kCapRound);
    zkDashStyle_OLD copy(&source);
    EXPECT_EQ(segments(copy), (std::vector<float>{3, 1}));
    EXPECT_FLOAT_EQ(copy.getOffset(), 0.5f);
    EXPECT_EQ(copy.getCapType(), zkDashStyle_OLD::kCapRound);
    // A null source empties the style and also brings the cap type back from round to the default.
    copy.set(static_cast<const zkDashStyle_OLD*>(nullptr));
    EXPECT_EQ(copy.getNumOfSegments(), 0);
    EXPECT_EQ(copy.getCapType(), zkDashStyle_OLD::kDefaultCapType);
    copy.set(&copy);
}

// Every form of setError records in the style what the same form records in a plain record.
TEST(zkDashStyle_OLD, EveryErrorFormReachesTheRecord)
{
    std::wstring const where = L"zkDashStyle_OLD/test/1", detail = L"more";
    zkError other;
    other.set(zkError::kOutOfRange, where);
    // Both functions of a row make the same call, one on a dash style and one on a bare record.
    // The record serves as the reference, so no message text has to be written into the test.
    struct Case {
        std::function<void(zkDashStyle_OLD&)> onStyle;
        std::function<void(zkError&)> onRecord;
    } const cases[] = {
        {[&](zkDashStyle_OLD& d) { d.setError(&other); }, [&](zkError& e) { e.set(&other); }},
        {[](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfMemory); },
         [](zkError& e) { e.set(zkError::kOutOfMemory); }},
        {[&](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfMemory, where); },
         [&](zkError& e) { e.set(zkError::kOutOfMemory, where); }},
        {[&](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfMemory, where, detail); },
         [&](zkError& e) { e.set(zkError::kOutOfMemory, where, detail); }},
        {[](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfRange, short(3)); },
         [](zkError& e) { e.set(zkError::kOutOfRange, short(3)); }},
        {[&](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfRange, short(3), where); },
         [&](zkError& e) { e.set(zkError::kOutOfRange, short(3), where); }},
        {[&](zkDashStyle_OLD& d) { d.setError(zkError::kOutOfRange, short(3), where, detail); },
         [&](zkError& e) { e.set(zkError::kOutOfRange, short(3), where, detail); }},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        zkDashStyle_OLD d;
        cases[k].onStyle(d);
        zkError expected;
        cases[k].onRecord(expected);
        ASSERT_TRUE(d.isError()) << k;
        EXPECT_EQ(d.getError()->getErrorCode(), expected.getErrorCode()) << k;
        // Comparing codes is not enough: the three kOutOfMemory forms share one code and differ
        // only in the place and detail they pass.
        EXPECT_EQ(d.getError()->getErrorMessage(0, L"15"), expected.getErrorMessage(0, L"15")) << k;
        d.resetError();
        EXPECT_FALSE(d.isError()) << k;
    }
}
