/*
 * Exercises an editable list of 2D points through its edits, index faults, tolerant comparison and
 * text dump. The abc() helper builds (1,1), (2,2), (3,3), which serves both as a starting list and
 * as the expected value of a list that must not have changed. expectFault runs one bad call and
 * checks the error ID, the reported function name and the dumped details.
 */
#include "zkPointArray2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"

using namespace zkGRAPH;

namespace {

// f must throw an index fault of the named operation whose details hold the text.
void expectFault(std::function<void()> const& f, std::string const& function,
                 std::string const& detail)
{
    try {
        f();
        // Records a failure without leaving the helper, so the remaining fault cases still run.
        ADD_FAILURE() << function << " did not throw";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(std::string(e.getFunctionName()), function);
        std::string const details = e.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
        EXPECT_NE(details.find(detail), std::string::npos) << details;
    }
}

zkPointArray2D abc()
{
    zkPointArray2D list;
    list.add({1, 1});
    list.add({2, 2});
    list.add({3, 3});
    return list;
}

} // namespace

TEST(zkPointArray2D, SizesAndEdits)
{
    zkPointArray2D list(3);
    EXPECT_EQ(list.getSize(), 3UL);
    EXPECT_EQ(list.getPoint(2), zkPoint2D(0, 0));
    list.set(0, {5, 5});
    // Shrinking keeps the front of the list, so (5,5) survives. Growing again appends (0,0) and
    // does not bring an old point back.
    list.setSize(1);
    EXPECT_EQ(list.getPoints(), (std::vector<zkPoint2D>{{5, 5}}));
    list.setSize(2);
    EXPECT_EQ(list.getLastPoint(), zkPoint2D(0, 0));

    zkPointArray2D edited = abc();
    // Index 3 equals the size, so this insert appends. The list then grows to 0,1,2,3,4 and
    // remove(2) takes out (2,2).
    edited.insert(3, {4, 4});
    edited.insert(0, {0, 0});
    edited.remove(2);
    EXPECT_EQ(edited.getPoints(), (std::vector<zkPoint2D>{{0, 0}, {1, 1}, {3, 3}, {4, 4}}));
    EXPECT_EQ(edited.getFirstPoint(), zkPoint2D(0, 0));

    zkPointArray2D single;
    single.add({7, 7});
    single.remove(0);
    EXPECT_TRUE(single.isEmpty());
    edited.clear();
    EXPECT_EQ(edited.getSize(), 0UL);
}

TEST(zkPointArray2D, IndexFaultsLeaveTheListAlone)
{
    zkPointArray2D list = abc();
    zkPointArray2D empty;
    // The lambdas capture by reference, so every case hits the same two lists and the checks after
    // the loop cover all of them. Insert first fails at 4 because index 3 is a valid append
    // position, while set and getPoint already fail at 3.
    struct Case {
        std::function<void()> call;
        std::string function;
        std::string detail;
    } const cases[] = {
        {[&] { list.insert(4, {9, 9}); }, "insert", "elementIndex: 4"},
        {[&] { list.set(3, {9, 9}); }, "set", "elementIndex: 3"},
        {[&] { list.getPoint(3); }, "getPoint", "elementIndex: 3"},
        {[&] { list.remove(5); }, "remove", "elementIndex: 5"},
        {[&] { empty.remove(0); }, "remove", "elementIndex: 0"},
        {[&] { empty.getFirstPoint(); }, "getFirstPoint", "mPoints.size(): 0"},
        {[&] { empty.getLastPoint(); }, "getLastPoint", "mPoints.size(): 0"},
    };
    for (Case const& c : cases)
        expectFault(c.call, c.function, c.detail);
    EXPECT_EQ(list, abc());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(zkPointArray2D, EqualityUsesThePointTolerance)
{
    zkPointArray2D near = abc();
    // An offset of 0.0005 still counts as equal, an offset of 0.01 does not.
    near.set(1, {2.0005, 2});
    EXPECT_EQ(near, abc());
    near.set(1, {2.01, 2});
    EXPECT_NE(near, abc());
    zkPointArray2D longer = abc();
    longer.add({4, 4});
    EXPECT_NE(longer, abc());

    zkPointArray2D copy;
    copy = longer;
    EXPECT_EQ(copy, longer);
}

TEST(zkPointArray2D, DumpListsThePoints)
{
    zkPointArray2D const list = abc();
    std::string const text = list.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("mPoints"), std::string::npos) << text;
    EXPECT_NE(text.find("zkPointArray2D"), std::string::npos) << text;
    EXPECT_TRUE(list.serialize(2, 3, 0, 0, zkString_v3()).getStringSTL().empty());
}
