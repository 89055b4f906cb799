/*
 * Builds paths from statement records, as function numbers with their argument lists, and checks
 * the figure, errors and appearance that result. The fixture's statement() packs the lists into a
 * record, and the path constructor reads the figure's arguments first and the colours, strokes and
 * shadow after them. An error in the figure therefore keeps the verbs read so far but leaves the
 * appearance unset.
 */
#include "zkPath2D_OLD.h"

#include "../../Basics_OLD/Sources/zkTestStatement.h"
#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGradientPaint.h"
#include "zkPaint_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr short M = zkPath2D_OLD::kVerbMoveTo, L = zkPath2D_OLD::kVerbLineTo,
                C = zkPath2D_OLD::kVerbCubicTo, Z = zkPath2D_OLD::kVerbClose;
constexpr float kPi = std::numbers::pi_v<float>;

// Arguments as number lists; an empty list is an empty argument.
using Args = std::vector<std::vector<float>>;

class zkPath2D_OLD_Statement_Test : public ::testing::Test {
protected:
    // Each call replaces mRecord and destroys the record before it, so a path must be constructed
    // from the returned reference before the next call.
    zkAssign& statement(long fn, const std::vector<std::vector<float>>& args, long offset = 0)
    {
        // An initializer_list can't be made from a vector whose length is known only at run time,
        // so the record starts empty and the arguments are added one by one.
        mRecord = std::make_unique<zkTestStatement>(
            fn, std::initializer_list<std::vector<float>>{}, offset);
        for (const auto& a : args)
            mRecord->add(a);
        return *mRecord->get();
    }

    zkUserSettings mSettings;
    std::unique_ptr<zkTestStatement> mRecord;
};

TEST_F(zkPath2D_OLD_Statement_Test, FiguresFromStatements)
{
    struct Case {
        const char* name;
        long fn;
        Args args;
        long offset;
        std::vector<short> verbs;
        float firstX, firstY;
        std::array<float, 4> bounds; // checked when right > left
        bool arcs = false;           // runs of curves compared as one: arcs split by size
    };
    // Keeps one C of each unbroken run: M, C, C, L, C, Z becomes M, C, L, C, Z. Curves separated
    // by another verb stay apart, so the two arcs of a ring are still told from one.
    auto collapsed = [](std::vector<short> verbs) {
        verbs.erase(std::unique(verbs.begin(), verbs.end(),
                                [](short a, short b) { return a == C && b == C; }),
                    verbs.end());
        return verbs;
    };
    // An offset of 1 steps over the argument that clip functions carry in front. A clip rectangle
    // of 100 by 100 ends at 99, while a round rectangle keeps 50 + 250 = 300. Its corner of 16
    // puts the start half of that below the top, 50 + 8 = 58; the default start of 56 means a
    // corner of 12. The same eight polygon numbers begin at (50, 150) when all x come first and at
    // (50, 50) when x and y alternate.
    Case const cases[] = {
        {"clip rectangle loses one point", zkFunction::kAddClipRect, {{1}, {0}, {0}, {100}, {100}}, 1,
         {M, L, L, L, Z}, 0, 99, {0, 0, 99, 99}},
        {"round rectangle keeps its full size", zkFunction::kAddRoundRect,
         {{50}, {50}, {250}, {150}, {16}, {16}, {192, 192, 192}}, 0, {M, C, L, C, L, C, L, C, Z},
         300, 58, {50, 50, 300, 200}},
        {"round rectangle default corners", zkFunction::kAddRoundRect,
         {{50}, {50}, {250}, {150}, {}, {}}, 0, {M, C, L, C, L, C, L, C, Z}, 300, 56, {}},
        {"pie slice", zkFunction::kAddSlice, {{50}, {50}, {250}, {150}, {-kPi / 4}, {kPi / 2}}, 0,
         {M, C, L, Z}, 0, 0, {}, true},
        {"ring segment", zkFunction::kAddSlice,
         {{50}, {50}, {250}, {150}, {kPi / 4}, {kPi / 2}, {20}, {255, 0, 0}}, 0,
         {M, C, L, C, Z}, 0, 0, {}, true},
        {"full ring", zkFunction::kAddSlice,
         {{50}, {50}, {250}, {150}, {0}, {2 * kPi}, {20}}, 0, {M, C, M, C}, 0, 0,
         {}, true},
        {"clip polygon xxyy", zkFunction::kAddClipPolygon, {{3}, {1}, {50, 50, 150, 150, 150, 100, 50, 250}},
         1, {M, L, L, L, Z}, 50, 150, {50, 50, 150, 250}},
        {"clip polygon xyxy", zkFunction::kAddClipPolygon, {{3}, {2}, {50, 50, 150, 150, 150, 100, 50, 250}},
         1, {M, L, L, L, Z}, 50, 50, {50, 50, 150, 250}},
        {"two points make no polygon", zkFunction::kAddPolygon, {{2}, {0, 0, 10, 10}, {255, 0, 0}}, 0,
         {}, 0, 0, {}},
        {"path data", zkFunction::kAddPath, {{2, 50, 50, 3, 100, 50, 3, 100, 100, 1}}, 0,
         {M, L, L, Z}, 50, 50, {50, 50, 100, 100}},
        {"path data with an end-point arc", zkFunction::kAddClipPath, {{2, 0, 0, 6, 20, 0, 10, 10, 0, 0, 1}},
         0, {M, C}, 0, 0, {}, true},
        {"closed smooth polyline", zkFunction::kAddSmoothPolyline,
         {{2}, {0, 0, 100, 0, 100, 100, 0, 0}}, 0, {M, C, C, C}, 0, 0, {}},
        {"open smooth polygon", zkFunction::kAddSmoothPolygon, {{2}, {0, 0, 100, 0, 100, 100}}, 0,
         {M, C, C}, 0, 0, {}},
        {"clip smooth polygon is closed", zkFunction::kAddClipSmoothPolygon,
         {{1}, {2}, {0, 0, 100, 0, 100, 100}}, 1, {M, C, C, Z}, 0, 0, {}},
        {"smooth polyline of two distinct points is straight", zkFunction::kAddSmoothPolyline,
         {{2}, {0, 0, 10, 10, 10, 10}}, 0, {M, L}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&statement(c.fn, c.args, c.offset));
        EXPECT_FALSE(path.isError());
        EXPECT_EQ(c.arcs ? collapsed(path.getVerbs()) : path.getVerbs(), c.verbs);
        // A row with 0, 0 leaves the first point unchecked.
        if (c.firstX != 0 || c.firstY != 0) {
            EXPECT_NEAR(path.getNthX(0), c.firstX, 1e-3);
            EXPECT_NEAR(path.getNthY(0), c.firstY, 1e-3);
        }
        if (c.bounds[2] > c.bounds[0]) {
            std::array<float, 4> b;
            path.getBounds(b.data());
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(b[std::size_t(i)], c.bounds[std::size_t(i)], 1e-3);
        }
    }
}

TEST_F(zkPath2D_OLD_Statement_Test, PieEndsAtTheCentre)
{
    zkPath2D_OLD path(&statement(zkFunction::kAddSlice, {{50}, {50}, {250}, {150}, {-kPi / 4}, {kPi / 2}}));
    long const last = path.getNumOfPoints() - 1;
    // The centre of the box is 50 + 250 / 2 = 175 and 50 + 150 / 2 = 125. The statement names no
    // colour, yet the slice has a fill.
    EXPECT_FLOAT_EQ(path.getNthX(last), 175);
    EXPECT_FLOAT_EQ(path.getNthY(last), 125);
    EXPECT_TRUE(path.hasFill());
}

TEST_F(zkPath2D_OLD_Statement_Test, PathDataErrors)
{
    struct Case {
        std::vector<float> data;
        std::wstring location;
        std::vector<short> kept;
    };
    // Each row breaks off inside a command, except the second, whose 7 is no known command. The
    // number at the end of the location tells which command failed: 3 without its y reports 2, and
    // the unknown one reports 6. A move completed before the failure stays in the path.
    Case const cases[] = {
        {{2, 50, 50, 3, 100}, L"zkPath2D_OLD/assignPath/2", {M}},
        {{7, 1, 2}, L"zkPath2D_OLD/assignPath/6", {}},
        {{2, 5}, L"zkPath2D_OLD/assignPath/1", {}},
        {{2, 0, 0, 4, 1, 1, 2}, L"zkPath2D_OLD/assignPath/3", {M}},
        {{2, 0, 0, 5, 1, 1, 2, 2, 3}, L"zkPath2D_OLD/assignPath/4", {M}},
        {{2, 0, 0, 6, 1, 1, 2, 2, 3, 0}, L"zkPath2D_OLD/assignPath/5", {M}},
    };
    for (const Case& c : cases) {
        zkPath2D_OLD path(&statement(zkFunction::kAddPath, {c.data, {255, 0, 0}}));
        ASSERT_TRUE(path.isError());
        EXPECT_EQ(path.getError()->getErrorCode(), zkError::kPathError);
        std::wstring const message = path.getError()->getErrorMessage(1, L"15");
        EXPECT_NE(message.find(c.location), std::wstring::npos) << std::string(c.location.begin(), c.location.end());
        EXPECT_EQ(path.getVerbs(), c.kept);
        EXPECT_FALSE(path.hasFill()) << "no appearance after an error";
    }
}

TEST_F(zkPath2D_OLD_Statement_Test, AppearanceFollowsTheFigure)
{
    // AddRect: fill colour and pattern, stroke, border colour and pattern, shadow.
    zkPath2D_OLD rect(&statement(zkFunction::kAddRect,
                                 {{0}, {0}, {10}, {10}, {255, 0, 0}, {}, {3}, {0, 0, 255}, {}, {2}, {0, 0, 0}}));
    ASSERT_FALSE(rect.isError());
    EXPECT_TRUE(rect.hasFill());
    EXPECT_TRUE(rect.hasBorder());
    EXPECT_TRUE(rect.hasShadow());

    // With only the four rectangle numbers given, a frame still gets a border by default, but no
    // shadow.
    zkPath2D_OLD frame(&statement(zkFunction::kAddFrame, {{0}, {0}, {10}, {10}}));
    EXPECT_TRUE(frame.hasBorder());
    EXPECT_FALSE(frame.hasShadow());
}

TEST_F(zkPath2D_OLD_Statement_Test, RadialGradientsOfOvalsArePulledIn)
{
    // A radial gradient colour argument: kind 2, focal point, then stops of offset and
    // colour.
    std::vector<float> const radial = {2, 0.5f, 0.5f, 0, 0, 0, 0, 255, 1, 255, 255, 255, 255};
    zkPath2D_OLD oval(&statement(zkFunction::kAddOval, {{0}, {0}, {100}, {50}, radial}));
    ASSERT_FALSE(oval.isError()) << oval.getError()->getErrorCode();
    zkPaint_OLD* fill = oval.getFillPaint();
    ASSERT_NE(fill, nullptr);
    ASSERT_EQ(fill->getID(), zkPaint_OLD::kRadialGradient);
    auto* gradient = dynamic_cast<zkGradientPaint*>(fill);
    ASSERT_NE(gradient, nullptr);
    // The last offset given was 1; for an oval it comes back as 1 / sqrt(2), about 0.7071.
    EXPECT_NEAR(gradient->getLastOffset(), 0.7071, 1e-4);
}

} // namespace
