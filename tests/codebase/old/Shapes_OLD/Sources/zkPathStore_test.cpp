#include "zkPathStore.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>
#include <vector>

namespace {

struct Lists {
    std::vector<short> verbs;
    std::vector<float> x, y;
    bool operator==(const Lists&) const = default;
};

Lists listsOf(const zkPathStore& p)
{
    return {{p.verbs().begin(), p.verbs().end()},
            {p.x().begin(), p.x().end()},
            {p.y().begin(), p.y().end()}};
}

// n points (i, -i) and n + 1 verbs (i % 7), enough to pass the room held inside for large n.
zkPathStore filled(std::size_t n)
{
    zkPathStore p;
    for (std::size_t i = 0; i < n; ++i) {
        p.addPoint(float(i), -float(i));
        p.addVerb(short(i % 7));
    }
    p.addVerb(1);
    return p;
}

Lists expected(std::size_t n)
{
    Lists l;
    for (std::size_t i = 0; i < n; ++i) {
        l.x.push_back(float(i));
        l.y.push_back(-float(i));
        l.verbs.push_back(short(i % 7));
    }
    l.verbs.push_back(1);
    return l;
}

TEST(zkPathStore, GrowsKeepingEveryList)
{
    // Empty, within the room held inside, at its edge and well past it (grown by doubling,
    // and points and verbs grown apart).
    for (std::size_t n : {0, 1, 3, 4, 5, 6, 7, 8, 9, 1000}) {
        SCOPED_TRACE(n);
        zkPathStore const p = filled(n);
        EXPECT_EQ(p.numPoints(), n);
        EXPECT_EQ(p.numVerbs(), n + 1);
        EXPECT_EQ(listsOf(p), expected(n));
    }
}

TEST(zkPathStore, CopiesAndMovesAreIndependent)
{
    for (std::size_t n : {0, 2, 50}) {
        SCOPED_TRACE(n);
        zkPathStore original = filled(n);
        zkPathStore copy(original);
        zkPathStore assigned = filled(3);
        assigned = original;
        if (n > 0) {
            original.x()[0] = 99.0f;
            original.verbs()[0] = 5;
        }
        EXPECT_EQ(listsOf(copy), expected(n));
        EXPECT_EQ(listsOf(assigned), expected(n));

        zkPathStore moved(std::move(copy));
        EXPECT_EQ(listsOf(moved), expected(n));
        EXPECT_EQ(copy.numPoints(), 0u);
        EXPECT_EQ(copy.numVerbs(), 0u);
        zkPathStore moveAssigned = filled(40);
        moveAssigned = std::move(moved);
        EXPECT_EQ(listsOf(moveAssigned), expected(n));
        // A moved-from object is usable again.
        moved.addPoint(1.0f, 2.0f);
        EXPECT_EQ(listsOf(moved), (Lists{{}, {1.0f}, {2.0f}}));
    }
}

TEST(zkPathStore, AppendsItselfResizesAndClears)
{
    zkPathStore p = filled(3);
    p.append(p);
    Lists twice = expected(3);
    Lists const once = expected(3);
    twice.x.insert(twice.x.end(), once.x.begin(), once.x.end());
    twice.y.insert(twice.y.end(), once.y.begin(), once.y.end());
    twice.verbs.insert(twice.verbs.end(), once.verbs.begin(), once.verbs.end());
    EXPECT_EQ(listsOf(p), twice);

    zkPathStore r = filled(2);
    r.resize(5, 1);
    EXPECT_EQ(listsOf(r), (Lists{{0}, {0, 1, 0, 0, 0}, {0, -1, 0, 0, 0}}));
    r.reserve(100, 100);
    EXPECT_EQ(listsOf(r), (Lists{{0}, {0, 1, 0, 0, 0}, {0, -1, 0, 0, 0}}));
    r.clear();
    EXPECT_EQ(listsOf(r), Lists{});

    // Resized within the room held inside, to its edge, then past it.
    zkPathStore s;
    s.resize(5, 7);
    s.resize(5, 7);
    EXPECT_EQ(listsOf(s), (Lists{std::vector<short>(7, 0), std::vector<float>(5, 0.0f),
                                 std::vector<float>(5, 0.0f)}));
    s.addPoint(5.0f, 6.0f);
    s.addVerb(3);
    Lists grown{std::vector<short>(7, 0), std::vector<float>(5, 0.0f), std::vector<float>(5, 0.0f)};
    grown.verbs.push_back(3);
    grown.x.push_back(5.0f);
    grown.y.push_back(6.0f);
    EXPECT_EQ(listsOf(s), grown);
}

// The points and the verbs outgrow the room inside apart: either one passing its edge takes
// both lists to the heap with their counts, and a cleared store keeps its block.
TEST(zkPathStore, OutgrowsTheRoomByEitherList)
{
    struct Case {
        std::size_t points, verbs;
    };
    for (Case const c : {Case{4, 7}, Case{5, 6}, Case{5, 7}, Case{5, 8}, Case{6, 7}, Case{1, 20},
                         Case{20, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.verbs << " verbs");
        zkPathStore p;
        Lists l;
        for (std::size_t i = 0; i < c.points; ++i) {
            p.addPoint(float(i) + 0.5f, -float(i));
            l.x.push_back(float(i) + 0.5f);
            l.y.push_back(-float(i));
        }
        for (std::size_t i = 0; i < c.verbs; ++i) {
            p.addVerb(short(i + 1));
            l.verbs.push_back(short(i + 1));
        }
        EXPECT_EQ(p.numPoints(), c.points);
        EXPECT_EQ(p.numVerbs(), c.verbs);
        EXPECT_EQ(listsOf(p), l);
        EXPECT_EQ(listsOf(zkPathStore(p)), l);
        p.clear();
        EXPECT_EQ(listsOf(p), Lists{});
        p.addPoint(1.0f, 2.0f);
        p.addVerb(2);
        EXPECT_EQ(listsOf(p), (Lists{{2}, {1.0f}, {2.0f}}));
    }
}

// Every verb code, the unknown one too, comes back as it was added, from the room inside and
// from a heap block, and through a copy, an append and a resize.
TEST(zkPathStore, KeepsEveryVerbCode)
{
    std::vector<short> const codes{-1, 0, 1, 2, 3, 4, 5, 6};
    for (std::size_t n : {std::size_t(3), codes.size(), 3 * codes.size()}) {
        SCOPED_TRACE(n);
        zkPathStore p;
        std::vector<short> want;
        for (std::size_t i = 0; i < n; ++i) {
            p.addVerb(codes[i % codes.size()]);
            want.push_back(codes[i % codes.size()]);
        }
        EXPECT_EQ(listsOf(p).verbs, want);
        EXPECT_EQ(listsOf(zkPathStore(p)).verbs, want);
        p.append(p);
        std::vector<short> twice = want;
        twice.insert(twice.end(), want.begin(), want.end());
        EXPECT_EQ(listsOf(p).verbs, twice);
        p.resize(0, n);
        EXPECT_EQ(listsOf(p).verbs, want);
    }
}

TEST(zkPathStore, BeyondTheLargestSizeFailsAndKeepsTheLists)
{
    zkPathStore p = filled(2);
    EXPECT_THROW(p.reserve(zkPathStore::kMaxSize + 1, 0), std::bad_alloc);
    EXPECT_THROW(p.resize(2, zkPathStore::kMaxSize + 1), std::bad_alloc);
    EXPECT_EQ(listsOf(p), expected(2));
}

} // namespace
