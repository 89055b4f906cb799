/*
 * Tests a 2D affine transform: its type bits, the order in which operations compose, its cached
 * inverse and its bulk point functions. The six matrix values are listed column by column, so x' =
 * m0*x + m2*y + m4 and y' = m1*x + m3*y + m5. The set functions replace the whole transform, while
 * translate, scale, rotate, shear and concatenate multiply onto it. A change to the matrix must
 * also make the next inverse request compute anew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkTransform2D.h"

using zkGRAPH::zkErrorConstants;
using zkGRAPH::zkException;
using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkString_v3;
using zkGRAPH::zkTransform2D;

namespace {

void expectPoint(zkPoint2D const& p, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Gives the ID of a thrown zkException, or 0 when the call returns normally. Exceptions of other
// types pass through to the test framework.
long errorOf(std::function<void()> const& f)
{
    try {
        f();
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

TEST(zkTransform2DTest, SetterTypeBits)
{
    // In these cases bit 1 marks a translation, 2 a uniform scale, 4 a general scale, 8 a rotation
    // by quarter turns, 16 a general rotation and 32 a matrix given by its full values. Bits add
    // up: a quarter turn about a pivot is 8 + 1 = 9, and a shear is 16 + 2 = 18.
    struct Case {
        char const* name;
        std::function<void(zkTransform2D&)> setup;
        unsigned long type;
    } const cases[] = {
        {"identity", [](zkTransform2D& t) { t.setToIdentity(); }, 0},
        {"rotation quarter", [](zkTransform2D& t) { t.setToRotation(zkMath::kPi050); }, 8},
        {"rotation three quarters", [](zkTransform2D& t) { t.setToRotation(-zkMath::kPi150); }, 8},
        {"rotation general", [](zkTransform2D& t) { t.setToRotation(0.5); }, 16},
        {"rotation zero", [](zkTransform2D& t) { t.setToRotation(0); }, 0},
        {"rotation about pivot", [](zkTransform2D& t) { t.setToRotation(zkMath::kPi050, 10, 0); }, 9},
        {"rotation general about pivot", [](zkTransform2D& t) { t.setToRotation(1.0, zkPoint2D(1, 1)); }, 17},
        {"scale uniform", [](zkTransform2D& t) { t.setToScale(2, 2); }, 2},
        {"scale general", [](zkTransform2D& t) { t.setToScale(2, 3); }, 4},
        {"scale one", [](zkTransform2D& t) { t.setToScale(1, 1); }, 0},
        {"shear", [](zkTransform2D& t) { t.setToShear(0.5, 0); }, 18},
        {"shear none", [](zkTransform2D& t) { t.setToShear(0, 0); }, 0},
        {"translation", [](zkTransform2D& t) { t.setToTranslation(0, 3); }, 1},
        {"translation none", [](zkTransform2D& t) { t.setToTranslation(zkPoint2D(0, 0)); }, 0},
        {"six values", [](zkTransform2D& t) { t.set(1, 0, 0, 1, 0, 0); }, 32},
        {"four-value list", [](zkTransform2D& t) { t.set(std::vector<double>{1, 0, 0, 1}); }, 16},
        {"five-value list", [](zkTransform2D& t) { t.set(std::vector<double>{1, 0, 0, 1, 2}); }, 32},
    };
    for (auto const& c : cases) {
        zkTransform2D t;
        // Starting from an uneven scale exposes a setter that leaves old values or type bits
        // behind.
        t.setToScale(5, 7);
        c.setup(t);
        EXPECT_EQ(t.getType(), c.type) << c.name;
        // The identity query follows the type, not the numbers: the six values 1 0 0 1 0 0 have
        // type 32 and are not reported as identity.
        EXPECT_EQ(t.isIdentity(), c.type == 0) << c.name;
    }
}

TEST(zkTransform2DTest, ConstructorTypeBits)
{
    EXPECT_EQ(zkTransform2D().getType(), 0u);
    EXPECT_EQ(zkTransform2D(zkString_v3("2 0 0 2 0 0")).getType(), 0u);
    // Values passed in directly are not analysed, so even identity numbers get 16 for four values
    // and 32 for six.
    EXPECT_EQ(zkTransform2D(1, 0, 0, 1).getType(), 16u);
    EXPECT_EQ(zkTransform2D(1, 0, 0, 1, 0, 0).getType(), 32u);
    EXPECT_EQ(zkTransform2D(std::vector<double>{2, 0, 0, 2}).getType(), 16u);
    EXPECT_EQ(zkTransform2D(std::vector<double>{2, 0, 0, 2, 1}).getType(), 32u);
    // The constructor reports a list that is too short with std::out_of_range, whereas set()
    // throws a zkException for the same input.
    EXPECT_THROW(zkTransform2D(std::vector<double>{1, 2, 3}), std::out_of_range);
}

TEST(zkTransform2DTest, IncrementalOperationsAddBitsAndSkipNoOps)
{
    zkTransform2D t;
    t.setToTranslation(1, 0);
    std::vector<double> before;
    // The inverse is kept for an exact comparison, without tolerance, after the four calls that
    // must change nothing.
    t.getInverseMatrix(before);
    t.rotate(0);
    t.translate(0, 0);
    t.scale(1, 1);
    t.shear(0, 0);
    EXPECT_EQ(t.getType(), 1u);
    // The no-ops leave the matrix and so its inverse as they were.
    std::vector<double> after;
    t.getInverseMatrix(after);
    EXPECT_EQ(before, after);

    // Each operation adds its bit and clears none, so the type grows 1, 3, 7, 15, 31 and the
    // uniform scale bit stays beside the general one.
    t.scale(2, 2);
    EXPECT_EQ(t.getType(), 1u | 2u);
    t.scale(2, 3);
    EXPECT_EQ(t.getType(), 1u | 2u | 4u);
    t.rotate(zkMath::kPi100);
    EXPECT_EQ(t.getType(), 1u | 2u | 4u | 8u);
    t.shear(0.1, 0);
    EXPECT_EQ(t.getType(), 1u | 2u | 4u | 8u | 16u);
    zkTransform2D u;
    // Unlike the other operations, concatenate has no shortcut for an identity operand and marks
    // the result as general.
    u.concatenate(zkTransform2D());
    EXPECT_EQ(u.getType(), 16u);
}

TEST(zkTransform2DTest, CompositionMultipliesOnTheRight)
{
    zkTransform2D t;
    t.setToTranslation(10, 0);
    t.scale(2, 2);
    // The operation added last acts on the point first: (1,1) is scaled to (2,2) and then moved to
    // (12,2).
    expectPoint(t.transform(zkPoint2D(1, 1)), 12, 2);

    zkTransform2D s;
    s.setToScale(2, 2);
    s.translate(10, 0);
    // Here the move comes first: (1,1) becomes (11,1) and is then doubled to (22,2).
    expectPoint(s.transform(zkPoint2D(1, 1)), 22, 2);

    // A rotation about a pivot acts before the existing transform.
    zkTransform2D r;
    r.setToTranslation(0, 5);
    r.rotate(zkMath::kPi050, 10, 0);
    expectPoint(r.transform(zkPoint2D(10, 0)), 10, 5);
    // The turn about (10,0) takes (11,0) to (10,1), and the older translation then lifts it to
    // (10,6).
    expectPoint(r.transform(zkPoint2D(11, 0)), 10, 6);

    // concatenate(other) equals applying other first.
    zkTransform2D a;
    a.setToRotation(0.3);
    a.translate(2, -1);
    zkTransform2D b;
    b.setToScale(1.5, 0.5);
    b.shear(0.2, 0.1);
    zkTransform2D ab = a;
    ab.concatenate(b);
    zkPoint2D const p(3, 4);
    // The two transforms do not commute, so a reversed multiplication would give another point.
    zkPoint2D const expected = a.transform(b.transform(p));
    expectPoint(ab.transform(p), expected.x, expected.y);
}

TEST(zkTransform2DTest, RotationMapsAndPivot)
{
    zkTransform2D t;
    t.setToRotation(zkMath::kPi050);
    zkPoint2D const p = t.transform(zkPoint2D(1, 0));
    // The cosine of the double nearest to a quarter turn is about 6.1e-17 rather than 0, so x is
    // compared with that small remainder.
    EXPECT_NEAR(p.x, 6.1e-17, 1e-16);
    EXPECT_DOUBLE_EQ(p.y, 1.0);
    t.setToRotation(zkMath::kPi050, 10, 0);
    expectPoint(t.transform(zkPoint2D(10, 0)), 10, 0);
    expectPoint(t.transform(zkPoint2D(11, 0)), 10, 1);
}

TEST(zkTransform2DTest, ShearAndListForms)
{
    zkTransform2D t;
    t.setToShear(0.5, 0);
    expectPoint(t.transform(zkPoint2D(0, 2)), 1, 2);

    zkTransform2D s;
    s.scale(std::vector<double>{3});
    expectPoint(s.transform(zkPoint2D(1, 2)), 3, 6);
    // Lists whose length has no meaning for the operation are ignored: two values for a rotation,
    // three for a translation, none for a shear. The type therefore stays at the uniform scale bit
    // 2.
    s.rotate(std::vector<double>{1, 2});
    s.translate(std::vector<double>{1, 2, 3});
    s.shear(std::vector<double>{});
    EXPECT_EQ(s.getType(), 2u);
    // A lone value moves along x only. The origin goes to (1,0), and the earlier scale by 3 makes
    // it (3,0).
    s.translate(std::vector<double>{1});
    expectPoint(s.transform(zkPoint2D(0, 0)), 3, 0);
    // Three values are the angle and the pivot. The pivot (1,0) stays put, is moved to (2,0) and
    // then scaled to (6,0).
    s.rotate(std::vector<double>{zkMath::kPi100, 1, 0});
    expectPoint(s.transform(zkPoint2D(1, 0)), 6, 0);
}

TEST(zkTransform2DTest, InverseMapsBackAndIsCached)
{
    zkTransform2D t;
    t.setToTranslation(1, 2);
    expectPoint(t.transformInverse(zkPoint2D(1, 2)), 0, 0);

    zkTransform2D s;
    s.setToTranslation(6, 8);
    s.scale(2, 4);
    // Undoes the translation and then the scale: (8 - 6) / 2 = 1 and (12 - 8) / 4 = 1.
    expectPoint(s.transformInverse(zkPoint2D(8, 12)), 1, 1);

    // The vector starts with the wrong size and content; the call must resize it to six values.
    // The inverse translation is -6 / 2 = -3 and -8 / 4 = -2.
    std::vector<double> inv(2, 99.0);
    s.getInverseMatrix(inv);
    ASSERT_EQ(inv.size(), 6u);
    EXPECT_DOUBLE_EQ(inv[0], 0.5);
    EXPECT_DOUBLE_EQ(inv[3], 0.25);
    EXPECT_DOUBLE_EQ(inv[4], -3.0);
    EXPECT_DOUBLE_EQ(inv[5], -2.0);

    // A change of the matrix invalidates the cache.
    s.translate(1, 0);
    expectPoint(s.transformInverse(s.transform(zkPoint2D(5, -7))), 5, -7);
}

TEST(zkTransform2DTest, SingularInverseThrowsDivisionByZero)
{
    zkTransform2D t;
    // A zero x scale makes the determinant 0, so no inverse exists.
    t.setToScale(0, 1);
    try {
        t.transformInverse(zkPoint2D(1, 1));
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kDivisionByZero);
        EXPECT_STREQ(e.getFunctionName(), "calculateInverseCoeffs");
    }
    std::vector<double> inv;
    // The failed attempt must not count as a cached result, so a second request fails in the same
    // way.
    EXPECT_EQ(errorOf([&] { t.getInverseMatrix(inv); }), zkErrorConstants::kDivisionByZero);
    // Still stale: a later fix of the matrix is honoured.
    t.setToScale(2, 1);
    expectPoint(t.transformInverse(zkPoint2D(2, 1)), 1, 1);

    // The identity answers without computing anything.
    zkTransform2D id;
    expectPoint(id.transformInverse(zkPoint2D(3, 4)), 3, 4);
}

TEST(zkTransform2DTest, ShortListIsRejectedBeforeAnythingIsStored)
{
    zkTransform2D t;
    t.setToTranslation(5, 6);
    // The length is checked before any element is written, so the old translation and its type
    // survive the fault.
    EXPECT_EQ(errorOf([&] { t.set(std::vector<double>{9, 9, 9}); }),
              zkErrorConstants::kIndexOutOfRange);
    std::vector<double> m;
    t.getMatrix(m);
    EXPECT_EQ(m, (std::vector<double>{1, 0, 0, 1, 5, 6}));
    EXPECT_EQ(t.getType(), 1u);
}

TEST(zkTransform2DTest, InPlaceListClipsItsRange)
{
    zkTransform2D t;
    t.setToTranslation(1, 0);
    std::vector<zkPoint2D> pts(5, zkPoint2D(0, 0));
    // Starts at index 3 and asks for ten points, but only indices 3 and 4 exist and are moved.
    t.transform(pts, 3, 10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pts[i].x, i >= 3 ? 1.0 : 0.0) << i;
    }
    // A start equal to the list size touches nothing and is not an error.
    t.transform(pts, 5, 1);
    EXPECT_DOUBLE_EQ(pts[4].x, 1.0);
    t.transformInverse(pts, 4, 1);
    EXPECT_DOUBLE_EQ(pts[4].x, 0.0);
}

TEST(zkTransform2DTest, CopyingListResizesDestination)
{
    std::vector<zkPoint2D> const src = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    zkTransform2D t;
    t.setToScale(2, 2);
    zkTransform2D const id;
    // The identity runs through the same checks because it must still copy the points and resize
    // the destination.
    for (zkTransform2D const* tr : {static_cast<zkTransform2D const*>(&t), &id}) {
        std::vector<zkPoint2D> dst = {{9, 9}, {8, 8}, {7, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}};
        // Reads from source index 1 and writes from destination index 2. The count of ten is cut
        // to the three points left, so the destination shrinks from seven entries to 2 + 3 = 5,
        // and its first two stay untouched.
        tr->transform(src, dst, 1, 2, 10);
        ASSERT_EQ(dst.size(), 5u);
        expectPoint(dst[0], 9, 9);
        expectPoint(dst[1], 8, 8);
        double const f = tr == &t ? 2.0 : 1.0;
        for (int i = 0; i < 3; ++i) {
            expectPoint(dst[2 + i], f * (i + 1), f * (i + 1));
        }
    }
    std::vector<zkPoint2D> empty;
    t.transform(src, empty, 4, 0, 1);
    EXPECT_TRUE(empty.empty());
    std::vector<zkPoint2D> back;
    t.transformInverse(src, back, 0, 0, 4);
    ASSERT_EQ(back.size(), 4u);
    expectPoint(back[3], 1.5, 1.5);
}

TEST(zkTransform2DTest, QueriesReadTheMatrix)
{
    // This transform has type 32, yet the queries look at the values and find no translation,
    // scale or rotation.
    zkTransform2D t(1, 0, 0, 1, 0, 0);
    EXPECT_FALSE(t.doTranslate());
    EXPECT_FALSE(t.doScale());
    EXPECT_FALSE(t.doRotate());
    t.setToShear(0.5, 0);
    // A shear fills an off-diagonal value, which is what this query reacts to; the diagonal stays
    // at 1, so no scale is reported.
    EXPECT_TRUE(t.doRotate());
    EXPECT_FALSE(t.doScale());
    t.setToScale(1, 3);
    EXPECT_TRUE(t.doScale());
    EXPECT_DOUBLE_EQ(t.getDeterminant(), 3.0);
    std::vector<double> m(9, 1.0);
    t.getMatrix(m);
    EXPECT_EQ(m.size(), 6u);
}

TEST(zkTransform2DTest, CloneAndTextForms)
{
    zkTransform2D t;
    t.setToShear(0.5, 0);
    std::unique_ptr<zkTransform2D> copy(t.clone());
    EXPECT_EQ(copy->getType(), 18u);
    EXPECT_EQ(t.toString(zkString_v3("%1 %2 %3 %4 %5 %6")).getStringSTL(), "1 0 0.5 1 0 0");
    EXPECT_TRUE(t.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    // The type is dumped in binary: 010010 is 16 + 2 = 18.
    EXPECT_NE(t.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find("010010"),
              std::string::npos);
}

} // namespace
