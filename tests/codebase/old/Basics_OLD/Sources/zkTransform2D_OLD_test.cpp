/*
 * Checks the 2D affine transform: its type classification, coefficient order, composition, inverse
 * and point mapping. Absolute operations, the setTo... family and set(), replace the matrix and
 * its type; relative ones such as rotate() and scale() change the matrix but keep the type. Most
 * checks map a few points and compare them with hand-computed results. Two coefficient orders are
 * in play, so read expected matrices with care.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkTransform2D_OLD.h"

namespace {

// As a float this is only close to a quarter turn, so its sine and cosine are not exactly 1 and 0
// and the classification has to allow for that.
const float kQuarter = float(M_PI) / 2.0f;

// Expects storage order: scaleX, shearY, shearX, scaleY, translateX, translateY. The vector must
// hold six values, since it is indexed unchecked.
void expectMatrix(const zkTransform2D_OLD& t, std::vector<float> storage)
{
    float m[6];
    t.getMatrix(m);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m[i], storage[size_t(i)], 1e-5) << "coefficient " << i;
}

} // namespace

TEST(zkTransform2D_OLD, AbsoluteOperationsClassifyTheirType)
{
    struct Case {
        const char* name;
        void (*apply)(zkTransform2D_OLD&);
        short type;
    };
    // The type adds 1 when a translation part is present: 8 becomes 9 for a turn about a point. A
    // rotation given a centre gets that 1 even at the origin, hence 17. Explicit coefficients are
    // always 32, even those of the identity, so isIdentity() is false for them.
    const Case cases[] = {
        {"quarter turn", [](zkTransform2D_OLD& t) { t.setToRotation(kQuarter); }, 8},
        {"general rotation", [](zkTransform2D_OLD& t) { t.setToRotation(0.3f); }, 16},
        {"tiny rotation", [](zkTransform2D_OLD& t) { t.setToRotation(1e-12f); }, 0},
        {"quarter turn about a point", [](zkTransform2D_OLD& t) { t.setToRotation(kQuarter, 10, 20); }, 9},
        {"rotation about the origin", [](zkTransform2D_OLD& t) { t.setToRotation(0.3f, 0, 0); }, 17},
        {"unit scale", [](zkTransform2D_OLD& t) { t.setToScale(1, 1); }, 0},
        {"uniform scale", [](zkTransform2D_OLD& t) { t.setToScale(2, 2); }, 2},
        {"general scale", [](zkTransform2D_OLD& t) { t.setToScale(2, 3); }, 4},
        {"no shear", [](zkTransform2D_OLD& t) { t.setToShear(0, 0); }, 0},
        {"shear", [](zkTransform2D_OLD& t) { t.setToShear(0.5f, 0); }, 18},
        {"no translation", [](zkTransform2D_OLD& t) { t.setToTranslation(0, 0); }, 0},
        {"translation", [](zkTransform2D_OLD& t) { t.setToTranslation(0, 3); }, 1},
        {"coefficients", [](zkTransform2D_OLD& t) { t.set(1, 0, 0, 1, 0, 0); }, 32},
    };
    for (const Case& c : cases) {
        zkTransform2D_OLD t;
        // Starts from a non-identity scale, so an operation that failed to replace the old type
        // would show.
        t.setToScale(5, 7);
        c.apply(t);
        EXPECT_EQ(t.getType(), c.type) << c.name;
        EXPECT_EQ(t.isIdentity(), c.type == 0) << c.name;
    }
}

TEST(zkTransform2D_OLD, RowOrderInStorageOrderOut)
{
    const float rows[] = {1, 2, 3, 4, 5, 6};
    zkTransform2D_OLD t;
    // The array form reads row by row: scaleX, shearX, translateX, then shearY, scaleY,
    // translateY. That is why 1 to 6 come out of getMatrix() as 1, 4, 2, 5, 3, 6.
    t.set(rows);
    EXPECT_FLOAT_EQ(t.getScaleX(), 1);
    EXPECT_FLOAT_EQ(t.getShearX(), 2);
    EXPECT_FLOAT_EQ(t.getTranslateX(), 3);
    EXPECT_FLOAT_EQ(t.getShearY(), 4);
    EXPECT_FLOAT_EQ(t.getScaleY(), 5);
    EXPECT_FLOAT_EQ(t.getTranslateY(), 6);
    expectMatrix(t, {1, 4, 2, 5, 3, 6});
    expectMatrix(zkTransform2D_OLD(rows), {1, 4, 2, 5, 3, 6});
    EXPECT_FLOAT_EQ(t.getDeterminant(), 1 * 5 - 2 * 4);
}

TEST(zkTransform2D_OLD, RelativeRotationsMatchTheAbsoluteOnes)
{
    zkTransform2D_OLD about;
    about.rotate(0.7f, 10, 20);
    zkTransform2D_OLD expected;
    expected.setToRotation(0.7f, 10, 20);
    float m[6];
    expected.getMatrix(m);
    expectMatrix(about, {m[0], m[1], m[2], m[3], m[4], m[5]});

    zkTransform2D_OLD quarter;
    quarter.rotate(kQuarter);
    // Reads as x' = -y and y' = x, so (1, 0) goes to (0, 1).
    expectMatrix(quarter, {0, 1, -1, 0, 0, 0});
    // The relative operations keep the type of the last absolute one.
    EXPECT_TRUE(quarter.isIdentity());
}

TEST(zkTransform2D_OLD, RelativeOperationsActBeforeTheTransform)
{
    zkTransform2D_OLD t;
    t.setToTranslation(100, 0);
    // The scale acts first although it is called second: (1, 1) becomes (2, 3), then (102, 3). The
    // other order would give x = 202.
    t.scale(2, 3);
    float p[2] = {1, 1};
    t.transform(p);
    EXPECT_FLOAT_EQ(p[0], 102);
    EXPECT_FLOAT_EQ(p[1], 3);

    t.setToScale(2, 2);
    // Likewise the shift is scaled: 0 + 5 = 5, then 5 * 2 = 10.
    t.translate(5, 0);
    float q[2] = {0, 0};
    t.transform(q);
    EXPECT_FLOAT_EQ(q[0], 10);

    t.setToIdentity();
    // The first shear factor adds a share of y to x: 0 + 0.5 * 2 = 1.
    t.shear(0.5f, 0);
    float r[2] = {0, 2};
    t.transform(r);
    EXPECT_FLOAT_EQ(r[0], 1);
    EXPECT_FLOAT_EQ(r[1], 2);
}

TEST(zkTransform2D_OLD, ConcatenationOrder)
{
    zkTransform2D_OLD t;
    t.setToRotation(0.4f, 3, 4);
    zkTransform2D_OLD s(2, 0.5f, -1, 1.5f, 7, -3);

    // The combined transform maps a point as the two do one after the other.
    auto check = [](const zkTransform2D_OLD& combined, const zkTransform2D_OLD& first,
                    const zkTransform2D_OLD& second) {
        // Two copies of the same point are needed because transform() writes its results in place.
        float x[1] = {2.5f}, y[1] = {-1.5f}, cx[1] = {2.5f}, cy[1] = {-1.5f};
        first.transform(1, x, y);
        second.transform(1, x, y);
        combined.transform(1, cx, cy);
        EXPECT_NEAR(cx[0], x[0], 1e-4);
        EXPECT_NEAR(cy[0], y[0], 1e-4);
        EXPECT_EQ(combined.getType(), zkTransform2D_OLD::kGeneralTransform);
    };
    zkTransform2D_OLD ts(&t);
    // concatenate() makes the argument act first, preConcatenate() makes it act last; the argument
    // order of check() states this.
    ts.concatenate(&s);
    check(ts, s, t);
    zkTransform2D_OLD st(&t);
    st.preConcatenate(&s);
    check(st, t, s);
}

TEST(zkTransform2D_OLD, InverseUndoesTheTransform)
{
    zkTransform2D_OLD shift;
    shift.setToTranslation(4, -7);
    // Six scalars are in storage order, unlike the array form. Here (3, 1) maps to x = 2 * 3 - 1 +
    // 7 = 12 and y = 0.5 * 3 + 1.5 - 3 = 0, and the inverse must bring it back.
    zkTransform2D_OLD general(2, 0.5f, -1, 1.5f, 7, -3);
    for (const zkTransform2D_OLD* t : {&shift, &general}) {
        float xs[] = {0, 3, -2}, ys[] = {0, 1, 8};
        t->transform(3, xs, ys);
        ASSERT_TRUE(t->transformInverse(3, xs, ys));
        EXPECT_NEAR(xs[1], 3, 1e-4);
        EXPECT_NEAR(ys[1], 1, 1e-4);
        EXPECT_NEAR(xs[2], -2, 1e-4);
        EXPECT_NEAR(ys[2], 8, 1e-4);
    }

    zkTransform2D_OLD flat;
    // A zero scale makes the determinant 0, so there is no inverse: the call returns false and
    // leaves the points untouched.
    flat.setToScale(0, 1);
    float xs[] = {3}, ys[] = {4};
    EXPECT_FALSE(flat.transformInverse(1, xs, ys));
    EXPECT_FLOAT_EQ(xs[0], 3);
    EXPECT_FLOAT_EQ(ys[0], 4);
}

TEST(zkTransform2D_OLD, PointForms)
{
    zkTransform2D_OLD t(2, 0, 0, 3, 10, 20);
    float xs[] = {1, 2}, ys[] = {1, 2}, outX[2], outY[2];
    // The second point gives 2 * 2 + 10 = 14 and 3 * 2 + 20 = 26.
    t.transform(2, xs, ys, outX, outY);
    EXPECT_FLOAT_EQ(outX[1], 14);
    EXPECT_FLOAT_EQ(outY[1], 26);
    EXPECT_FLOAT_EQ(xs[1], 2); // inputs untouched

    // The delta form leaves out the translation, so (1, 1) becomes (2, 3) and not (12, 23).
    t.transformDelta(2, xs, ys);
    EXPECT_FLOAT_EQ(xs[0], 2);
    EXPECT_FLOAT_EQ(ys[0], 3);

    float zx[] = {5}, zy[] = {6};
    // Zero and negative counts map no points.
    t.transform(0, zx, zy);
    t.transform(-2, zx, zy);
    EXPECT_FLOAT_EQ(zx[0], 5);
    EXPECT_FLOAT_EQ(zy[0], 6);

    // A y list shorter than the x list limits the points mapped.
    std::vector<float> vx{1, 1, 1}, vy{1};
    // Only the first pair is mapped, 2 * 1 + 10 = 12; the x values without a partner stay 1.
    t.transform(vx, vy);
    EXPECT_FLOAT_EQ(vx[0], 12);
    EXPECT_FLOAT_EQ(vx[1], 1);
}

TEST(zkTransform2D_OLD, BoundsOfARotatedRectangle)
{
    zkTransform2D_OLD t;
    t.setToRotation(kQuarter);
    float b[] = {0, 0, 10, 5};
    // The corners land on (0, 0), (0, 10), (-5, 10) and (-5, 0). The result is their minimum and
    // maximum, so left stays below right although the turn made x negative.
    t.transformBounds(b);
    EXPECT_NEAR(b[0], -5, 1e-5);
    EXPECT_NEAR(b[1], 0, 1e-5);
    EXPECT_NEAR(b[2], 0, 1e-5);
    EXPECT_NEAR(b[3], 10, 1e-5);
}
