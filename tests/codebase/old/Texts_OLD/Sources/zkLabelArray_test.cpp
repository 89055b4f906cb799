/*
 * Checks a container of labels through its public calls: bounds, hit tests, lookup, adding,
 * removing and copying. Most tests start from fill(), which gives the labels known texts and
 * positions, and then compare texts, counts or boundsOf() results with values worked out from the
 * labels. The fixture holds the settings object that the arrays are built on, so it outlives them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "zkError.h"
#include "zkFakeFontService.h"
#include "zkLabelArray.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

namespace {

using Bounds = std::array<float, 4>;

Bounds boundsOf(zkGObject_OLD& object)
{
    // The four numbers come back as left, top, right, bottom, the order the union test below
    // relies on.
    Bounds b;
    object.getBounds(b.data());
    return b;
}

class zkLabelArray_Test : public ::testing::Test {
protected:
    // Labels "a", "bb", "ccc"..., the n-th moved right by 50 n and down by 10 n.
    void fill(zkLabelArray& array, int count)
    {
        for (int n = 0; n < count; ++n) {
            zkLabel_OLD label(&mSettings);
            label.setString(std::wstring(size_t(n + 1), wchar_t(L'a' + n)));
            label.translate(50.0f * n, 10.0f * n);
            // The local label is destroyed at the end of each pass while the tests read the labels
            // later, so this relies on the array keeping a label of its own.
            array.addLabel(&label);
        }
    }

    std::wstring textOf(const zkLabel_OLD* label) { return label->getText()->getOutputString(); }

    zkFakeFontService mFonts;
    zkUserSettings mSettings;
};

} // namespace

TEST_F(zkLabelArray_Test, EmptyArrayHasEmptyBounds)
{
    zkLabelArray array(&mSettings);
    float const big = zkLimits::kMaxFloatValue;
    // An empty array reports an inside-out box, left above right, so that a union by minimum and
    // maximum takes over the first label's bounds unchanged.
    EXPECT_EQ(boundsOf(array), (Bounds{big, big, -big, -big}));
    EXPECT_FALSE(array.contains(0, 0));
    float const rect[] = {0, 0, 1, 1};
    EXPECT_FALSE(array.contains(rect));
    // Lookup wraps the index by the label count, so a count of zero needs its own answer: null.
    EXPECT_EQ(array.getNthLabel(0), nullptr);
    EXPECT_EQ(array.getID(), zkGObject_OLD::kLabelArray);
}

TEST_F(zkLabelArray_Test, BoundsAreTheUnionOfTheLabels)
{
    zkLabelArray array(&mSettings);
    fill(array, 2);
    Bounds const a = boundsOf(*array.getNthLabel(0));
    Bounds const b = boundsOf(*array.getNthLabel(1));
    Bounds const u{std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]),
                   std::max(a[3], b[3])};
    EXPECT_EQ(boundsOf(array), u);
    float centre[2];
    array.getBoundsCenter(centre);
    EXPECT_FLOAT_EQ(centre[0], (u[0] + u[2]) * 0.5f);
    EXPECT_TRUE(array.contains(u[0], u[1]));

    // The bounds setters move the stored bounds only; moving the labels brings them back.
    array.setLeft(u[0] + 100);
    EXPECT_FLOAT_EQ(array.getLeft(), u[0] + 100);
    EXPECT_FLOAT_EQ(array.getWidth(), u[2] - u[0]);
    EXPECT_EQ(boundsOf(*array.getNthLabel(0)), a);
    // The result is the labels' own left plus 5, not plus 105, which shows that the shift of 100
    // made by setLeft() is dropped when the labels move.
    array.translate(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(array.getLeft(), u[0] + 5);
    EXPECT_FLOAT_EQ(boundsOf(*array.getNthLabel(1))[0], b[0] + 5);
}

TEST_F(zkLabelArray_Test, TinyRotationsChangeNothing)
{
    zkLabelArray array(&mSettings);
    fill(array, 2);
    Bounds const before = boundsOf(array);
    // The comparison is exact, so an angle this small must be skipped altogether, not merely leave
    // a small difference.
    array.rotate(0.0001f);
    EXPECT_EQ(boundsOf(array), before);
    array.rotate(0.5f, 0, 0);
    EXPECT_NE(boundsOf(array), before);
}

TEST_F(zkLabelArray_Test, LabelsRepeatByUnsignedModulo)
{
    zkLabelArray array(&mSettings);
    fill(array, 3);
    // 5 leaves 2 modulo 3, which is the third label.
    EXPECT_EQ(textOf(array.getNthLabel(5)), L"ccc");
    EXPECT_EQ(textOf(array.getNthLabel(3)), L"a");
    // -1 is 4294967295, which leaves 0 modulo 3.
    EXPECT_EQ(textOf(array.getNthLabel(-1)), L"a");
}

TEST_F(zkLabelArray_Test, Removing)
{
    struct Case {
        const char* name;
        void (*remove)(zkLabelArray&);
        long left;
    };
    // Each row starts from four labels. A count past the end is cut to what is there, and a start
    // at 4 removes nothing. Unlike lookup, removal does not wrap: -1 would wrap to index 3 here,
    // yet the count stays 4.
    const Case cases[] = {
        {"from 1, ten", [](zkLabelArray& a) { a.removeLabels(1, 10); }, 1},
        {"from 3, one", [](zkLabelArray& a) { a.removeLabels(3, 1); }, 3},
        {"from 4 on", [](zkLabelArray& a) { a.removeLabels(4); }, 4},
        {"from 1 on", [](zkLabelArray& a) { a.removeLabels(1); }, 1},
        {"none counted", [](zkLabelArray& a) { a.removeLabels(0, 0); }, 4},
        {"below 0", [](zkLabelArray& a) { a.removeNthLabel(-1); }, 4},
        {"the second", [](zkLabelArray& a) { a.removeNthLabel(1); }, 3},
        {"the last", [](zkLabelArray& a) { a.removeLastLabel(); }, 3},
        {"all", [](zkLabelArray& a) { a.clear(); }, 0},
    };
    for (const Case& c : cases) {
        zkLabelArray array(&mSettings);
        fill(array, 4);
        c.remove(array);
        EXPECT_EQ(array.getNumOfLabels(), c.left) << c.name;
    }
    zkLabelArray array(&mSettings);
    fill(array, 3);
    // Later labels close the gap, so "ccc" moves from index 2 to index 1.
    array.removeNthLabel(1);
    EXPECT_EQ(textOf(array.getNthLabel(1)), L"ccc");
}

TEST_F(zkLabelArray_Test, AddingCopiesTheLastLabelOrMakesANewOne)
{
    zkLabelArray array(&mSettings);
    array.addLabel();
    ASSERT_EQ(array.getNumOfLabels(), 1);
    EXPECT_EQ(array.getNthLabel(0)->getUserSettings(), &mSettings);
    array.getNthLabel(0)->setString(L"xy");
    array.addLabel();
    EXPECT_EQ(textOf(array.getNthLabel(1)), L"xy");
    EXPECT_NE(array.getNthLabel(1), array.getNthLabel(0));
    // An explicit null adds nothing, unlike the call without an argument, which copies the last
    // label.
    array.addLabel(nullptr);
    EXPECT_EQ(array.getNumOfLabels(), 2);
}

TEST_F(zkLabelArray_Test, CopiesOwnTheirLabels)
{
    zkLabelArray source(&mSettings);
    fill(source, 2);
    zkLabelArray copy(&source);
    ASSERT_EQ(copy.getNumOfLabels(), 2);
    EXPECT_NE(copy.getNthLabel(0), source.getNthLabel(0));
    EXPECT_EQ(boundsOf(copy), boundsOf(source));
    // Setting an array from itself must not empty it before its labels are read.
    copy.set(copy);
    EXPECT_EQ(copy.getNumOfLabels(), 2);

    zkLabelArray empty(&mSettings);
    copy.set(&empty);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(boundsOf(copy)[0], zkLimits::kMaxFloatValue);

    source.setError(zkError::kOutOfMemory, L"elsewhere");
    zkLabelArray failed(&mSettings);
    // A source in error hands over the error but not its two labels.
    failed.set(&source);
    EXPECT_TRUE(failed.isError());
    EXPECT_TRUE(failed.isEmpty());
}
