#include "zkError.h"
#include "zkPointArray2D_OLD.h"
#include "zkTestPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Floats = std::vector<float>;


TEST(zkPointArray2D_OLD, SetFromVectorsTakesTheShorterLength)
{
    struct Case {
        char const* name;
        Floats x, y;
        Floats wantX, wantY;
    } const cases[] = {
        {"equal lengths", {1, 2}, {3, 4}, {1, 2}, {3, 4}},
        {"x longer", {1, 2, 5}, {3, 4}, {1, 2}, {3, 4}},
        {"y longer", {1}, {3, 4}, {1}, {3}},
        {"both empty", {}, {}, {}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Points p(Floats{9}, Floats{9});
        p.set(c.x, c.y);
        EXPECT_EQ(p.getX(), c.wantX);
        EXPECT_EQ(p.getY(), c.wantY);
        EXPECT_EQ(p.getNumOfPoints(), static_cast<long>(c.wantX.size()));
        EXPECT_FALSE(p.isError());
    }
}

TEST(zkPointArray2D_OLD, AddAfterSetAndCopyFromAnother)
{
    Points p(Floats{1, 2}, Floats{3, 4});
    p.addPoint(5, 6);
    EXPECT_EQ(p.getX(), (Floats{1, 2, 5}));
    EXPECT_EQ(p.getY(), (Floats{3, 4, 6}));

    Points const copy(&p);
    EXPECT_EQ(copy.getX(), p.getX());
    EXPECT_EQ(copy.getY(), p.getY());

    p.set(&p);
    EXPECT_EQ(p.getNumOfPoints(), 3) << "copying onto itself keeps the points";
    p.set(p.getY(), p.getX());
    EXPECT_EQ(p.getX(), (Floats{3, 4, 6})) << "its own vectors as the source";
    EXPECT_EQ(p.getY(), (Floats{1, 2, 5}));
}

TEST(zkPointArray2D_OLD, NullAndClearEmpty)
{
    Points p(Floats{1}, Floats{2});
    p.set(static_cast<zkPointArray2D_OLD const*>(nullptr));
    EXPECT_EQ(p.getNumOfPoints(), 0);
    p.addPoint(1, 2);
    p.clear();
    EXPECT_EQ(p.getNumOfPoints(), 0);
    EXPECT_TRUE(p.getY().empty());
}

} // namespace
