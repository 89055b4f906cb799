/*
 * Checks what geometric objects share: whether they are drawn, when bounds are computed, how
 * transformations and reference sizes pass from parent to child, and what a copy takes along. A
 * test object with fixed bounds stands in for a real shape, so the results depend on the base
 * class alone. Objects are built from the elements of a small drawing by index, optionally below a
 * parent. A child refers to its parent by pointer, so the tests keep parents alive longer than
 * their children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkDeviceXAML.h"
#include "zkObjGeo_ABC.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStroke.h"
#include "zkTaskObjOutput.h"
#include "zkTransform2D.h"

#include "../zkObjectTestSupport.h"

using namespace zkGRAPH;

namespace {

// A geometric object whose bounds are given, counting how often they are computed.
class zkTestGeoObj : public zkObjGeo_ABC {
public:
    using zkObjGeo_ABC::zkObjGeo_ABC;
    zkTestGeoObj* clone() const override { return new zkTestGeoObj(*this); }
    long getClassID() const override { return kRect2D; }
    void calculateBounds(zkRect2D& bounds) const override
    {
        // Counting here tells a cached answer from a fresh one; the counter is mutable because the
        // bounds are computed in a const method.
        ++mNumOfCalculations;
        bounds = mAnswer;
    }

    // Tests change this after the first call: bounds that still show the old value come from the
    // cache.
    zkRect2D mAnswer = zkRect2D(0, 0, 10, 10);
    mutable int mNumOfCalculations = 0;
};

// A parent of another kind, as a tooltips part is.
class zkTestPlainObj : public zkObj_ABC {
public:
    using zkObj_ABC::zkObj_ABC;
    zkTestPlainObj* clone() const override { return new zkTestPlainObj(*this); }
    long getClassID() const override { return kTooltips; }
};

using zkObjectTest::settings;

// The drawing's elements built as test objects.
struct Drawing : zkObjectTest::Drawing {
    using zkObjectTest::Drawing::Drawing;

    // Builds a new object at each call, so one element can serve several times, with different
    // parents.
    std::unique_ptr<zkTestGeoObj> object(unsigned long index, zkObj_ABC const* parent = nullptr)
    {
        return build<zkTestGeoObj>(index, parent);
    }
};

zkDevice_ABC& theDevice()
{
    // Static, so it is built at the first call and then shared by the tests in this file.
    static zkDeviceXAML device(settings(), zkSize2D(100, 100), zkDictionary());
    return device;
}

zkPoint2D moved(zkObjGeo_ABC const& object, zkPoint2D const& point)
{
    // Transformations are applied to paths, so the point travels as the only point of one.
    zkPath2D path;
    path.moveTo(point);
    object.transformPath(path);
    return path.getPoint(0);
}

} // namespace

TEST(zkObjGeo_ABC, HiddenObjectsAndObjectsOutsideTheUpdateRectangleAreNotDrawn)
{
    Drawing drawing("<rect status='hidden'/><rect/>");
    auto const hidden = drawing.object(0);
    auto const shown = drawing.object(1);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(shown->getStatus(), zkStates::kNormal);

    // A task without update rectangles limits nothing, so only the status decides here.
    zkTaskObjOutput everything(theDevice(), zkDictionary());
    EXPECT_FALSE(hidden->doOutput(everything));
    EXPECT_TRUE(shown->doOutput(everything));

    struct Case {
        zkRect2D update;
        bool drawn;
    };
    // The bounds start at 0, 0 and measure 10 by 10. The first rectangle begins inside them at 5,
    // 5, the second well beyond them at 50, 50.
    for (Case const& c : {Case{zkRect2D(5, 5, 20, 20), true}, Case{zkRect2D(50, 50, 5, 5), false}}) {
        zkTaskObjOutput part(theDevice(), zkDictionary());
        part.addUpdateRect(c.update);
        EXPECT_EQ(shown->doOutput(part), c.drawn) << c.update.getLeft();
        EXPECT_FALSE(hidden->doOutput(part));
    }
}

TEST(zkObjGeo_ABC, BoundsAreComputedOnceAndCopiedAsTheyAre)
{
    Drawing drawing("<rect/>");
    auto const object = drawing.object(0);
    EXPECT_EQ(object->getBounds(), zkRect2D(0, 0, 10, 10));
    // The bounds are already cached, so this new answer must not show: the size stays 10 by 10 and
    // the count stays 1.
    object->mAnswer = zkRect2D(1, 2, 3, 4);
    EXPECT_EQ(object->getSize(), zkSize2D(10, 10));
    EXPECT_EQ(object->mNumOfCalculations, 1);
    zkTestGeoObj const copy(*object);
    // The copy also took over the changed answer, so computing afresh would give 1, 2, 3, 4. The
    // old bounds prove that the cached value was copied.
    EXPECT_EQ(copy.getBounds(), zkRect2D(0, 0, 10, 10));
}

// A point is moved by the object's own transformations first, then by its parent's.
TEST(zkObjGeo_ABC, TransformsComposeUpTheGeometricParents)
{
    Drawing drawing("<rect transform='scale(2 2)'/><rect transform='translate(10 0)'/><rect/>"
                    "<rect transform='rotate(90)'/>");
    auto const group = drawing.object(0);
    auto const shape = drawing.object(1, group.get());
    auto const inner = drawing.object(2, shape.get());
    // The shape's own translation takes 1, 1 to 11, 1, and the group's scaling then gives 22, 2.
    // The other order would give 12, 2.
    EXPECT_EQ(moved(*shape, zkPoint2D(1, 1)), zkPoint2D(22, 2));
    // Without transformations of its own a child takes its parent's.
    EXPECT_TRUE(inner->hasTransformations());
    EXPECT_EQ(moved(*inner, zkPoint2D(1, 1)), zkPoint2D(22, 2));

    auto const turned = drawing.object(3);
    auto const underTurned = drawing.object(2, turned.get());
    // A quarter turn takes 1, 0 to 0, 1. Sine and cosine are not exact in floating point, hence
    // the tolerance.
    zkPoint2D const p = moved(*underTurned, zkPoint2D(1, 0));
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 1.0, 1e-12);

    // The same element as before but without a parent, so there is nothing to inherit and points
    // stay where they are.
    auto const alone = drawing.object(2);
    EXPECT_FALSE(alone->hasTransformations());
    EXPECT_TRUE(alone->getTransform2D().isIdentity());
    EXPECT_EQ(moved(*alone, zkPoint2D(3, 4)), zkPoint2D(3, 4));
}

TEST(zkObjGeo_ABC, ALaterSetUpReplacesTheTransformations)
{
    Drawing drawing("<rect transform='translate(10 0)'/><rect transform='translate(0 5)'/>");
    auto const object = drawing.object(0);
    EXPECT_EQ(moved(*object, zkPoint2D(0, 0)), zkPoint2D(10, 0));
    // Adding to the earlier translation would give 10, 5; replacing it gives 0, 5.
    object->setUp(drawing.element(1));
    EXPECT_EQ(moved(*object, zkPoint2D(0, 0)), zkPoint2D(0, 5));
}

TEST(zkObjGeo_ABC, ReferenceSizesComeFromTheGeometricParent)
{
    Drawing drawing("<rect/><rect><stroke thickness='10%'/></rect><rect/>");
    auto const root = drawing.object(0);
    // With neither a parent nor a size set, the reference size is 1 by 1, and the diagonal over
    // the square root of two is 1 as well.
    EXPECT_EQ(root->getRefLength(), 1.0);
    EXPECT_EQ(root->getRefLengthX(), 1.0);
    EXPECT_EQ(root->getRefLengthY(), 1.0);
    root->setRefSize(zkSize2D(300, 400));
    EXPECT_EQ(root->getRefLengthX(), 300.0);
    EXPECT_EQ(root->getRefLengthY(), 400.0);
    // The diagonal of 300 by 400 is 500, and 500 divided by the square root of two is about
    // 353.55.
    EXPECT_NEAR(root->getRefLength(), 353.5533905932737, 1e-9);

    auto const child = drawing.object(1, root.get());
    EXPECT_EQ(child->getRefSize(), zkSize2D(300, 400));
    // Its stroke resolves against the size it was handed.
    EXPECT_NEAR(child->getStroke().getThickness(), 35.35533905932737, 1e-9);
}

// A parent of another kind hands on neither size nor transformations.
TEST(zkObjGeo_ABC, AParentOfAnotherKindEndsTheChain)
{
    Drawing drawing("<rect transform='translate(10 0)'/><rect/>");
    // This parent's element carries a translation on purpose: a child that followed the chain
    // would pick it up.
    zkTestPlainObj const plain(nullptr, settings(), drawing.counter, drawing.element(0));
    auto const child = drawing.object(1, &plain);
    EXPECT_EQ(child->getParentGeo(), nullptr);
    // The default size again, as for an object without a parent.
    EXPECT_EQ(child->getRefSize(), zkSize2D(1, 1));
    EXPECT_FALSE(child->hasTransformations());
    EXPECT_TRUE(child->getTransform2D().isIdentity());
}

TEST(zkObjGeo_ABC, CopiesOwnTheirTransformations)
{
    Drawing drawing("<rect transform='translate(10 0)' status='selected' id='s'/><rect/>");
    auto source = drawing.object(0);
    source->setRefSize(zkSize2D(20, 30));
    std::unique_ptr<zkObjGeo_ABC> const cloned(source->clone());
    // Built from a bare element, so status, id, size and transformation found in it later must
    // come from the assignment.
    auto const target = drawing.object(1);
    *target = *source;
    // Destroying the source first makes a copy that merely pointed at its transformations fail
    // below.
    source.reset();
    for (zkObjGeo_ABC const* object : std::vector<zkObjGeo_ABC const*>{cloned.get(), target.get()}) {
        EXPECT_EQ(object->getStatus(), zkStates::kSelected);
        EXPECT_EQ(object->getRefSize(), zkSize2D(20, 30));
        EXPECT_EQ(object->getID().getStringSTL(), "s");
        EXPECT_EQ(moved(*object, zkPoint2D(0, 0)), zkPoint2D(10, 0));
    }
    std::string const dump = cloned
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesOnly, -1, 0, "")
                                 .getStringSTL();
    // Only names are looked for, those of the object's own fields and of the parts it holds, so
    // the layout of the dump may change freely.
    for (char const* item : {"mStatus", "mDoRecalcTransform2D", "mBounds", "mDoRecalcBounds",
                             "zkTransformations", "zkReferenceSize2D", "zkTransform2D", "mRefID"})
        EXPECT_NE(dump.find(item), std::string::npos) << item << "\n" << dump;
}
