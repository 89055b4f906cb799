/*
 * Checks the state that paints and pens share (identity, reference size, copying and text dumps)
 * through two small concrete kinds, since the bases leave clone and the class id to them. Each
 * test wraps markup with strokeWith, parses it with treeOf, picks the element with elementFrom and
 * builds the paint or pen from settings, a counter and that element. The paint hands back the very
 * settings and counter it was given, so both are declared ahead of it and outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkLength.h"
#include "zkObjectCounter.h"
#include "zkPaint_ABC.h"
#include "zkPen_ABC.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

// The bases hold everything the tests look at; a kind adds only its class id.
class Gradient : public zkPaint_ABC {
public:
    Gradient(zkSettings const& s, zkObjectCounter& c, zkXMLNode const& n) : zkPaint_ABC(s, c, n) {}
    Gradient(Gradient const& other) = default;
    // Forwards to the base's assignment, which is where the target's counter is kept.
    Gradient& operator=(Gradient const& other) = default;
    // The caller owns the new object; the tests put it straight into a unique_ptr.
    Gradient* clone() const override { return new Gradient(*this); }
    long getClassID() const override { return kGradientLinear; }
};

class Pen : public zkPen_ABC {
public:
    Pen(zkSettings const& s, zkObjectCounter& c, zkXMLNode const& n) : zkPen_ABC(s, c, n) {}
    Pen(Pen const& other) = default;
    Pen* clone() const override { return new Pen(*this); }
    long getClassID() const override { return kBasic; }
};

std::string strokeWith(std::string const& children)
{
    return "<drawing><circle><stroke>" + children + "</stroke></circle></drawing>";
}

} // namespace

TEST(zkPaint_ABC, IdentityFromTheCounterOrTheElement)
{
    // The id is the one the markup gives, or else an underscore, the element name, a hyphen and a
    // number.
    struct Case {
        char const* markup;
        char const* id;
    };
    Case const cases[] = {
        {"<gradient_linear/>", "_gradient_linear-1"},
        {"<gradient_linear id=\"sky\"/>", "sky"},
    };
    for (Case const& c : cases) {
        zkSettings const settings;
        // A counter per case starts the numbering afresh. The element with its own id still draws
        // a number, so both cases expect reference id 1.
        zkObjectCounter counter;
        zkXMLTree const tree = treeOf(strokeWith(c.markup));
        Gradient const paint(settings, counter,
                             elementFrom(tree, "drawing/circle/stroke/gradient_linear"));
        EXPECT_EQ(paint.getID().getStringSTL(), c.id);
        EXPECT_EQ(paint.getRefID(), 1);
        // Comparing addresses shows that the paint refers to the caller's objects and holds no
        // copies of them.
        EXPECT_EQ(&paint.getSettings(), &settings);
        EXPECT_EQ(&paint.getCounter(), &counter);
    }
}

TEST(zkPaint_ABC, ReferenceLengthsFollowTheSizeGiven)
{
    struct Case {
        double width, height;
        double x, y, diagonal;
    };
    // The diagonal is sqrt((width² + height²) / 2): 300 by 400 gives 500 / sqrt(2), about 353.55,
    // and 1 by 1 gives 1.
    Case const cases[] = {
        {1, 1, 1, 1, 1},                                 // before any size is given
        {300, 400, 300, 400, 500 / std::sqrt(2.0)},
        {0, 0, 0, 0, 0},
    };
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = treeOf(strokeWith("<gradient_linear/><pen_basic/>"));
    for (Case const& c : cases) {
        Gradient paint(settings, counter,
                       elementFrom(tree, "drawing/circle/stroke/gradient_linear"));
        Pen pen(settings, counter, elementFrom(tree, "drawing/circle/stroke/pen_basic"));
        // The 1 by 1 row skips the setter and so reads the size an object has from construction.
        // The 0 by 0 row does go through it.
        if (c.width != 1 || c.height != 1) {
            paint.setRefSize(zkSize2D(c.width, c.height));
            pen.setRefSize(zkSize2D(c.width, c.height));
        }
        EXPECT_NEAR(paint.getRefLengthX(), c.x, 1e-9);
        EXPECT_NEAR(paint.getRefLengthY(), c.y, 1e-9);
        EXPECT_NEAR(paint.getRefLength(), c.diagonal, 1e-9);
        EXPECT_NEAR(pen.getRefLength(), c.diagonal, 1e-9);
        // A percentage resolves against the length the kind picks.
        EXPECT_NEAR(zkLength(0.5, zkLength::kUnitPercent).getLength(paint.getRefLengthY()),
                    c.y / 2, 1e-9);
    }
}

TEST(zkPaint_ABC, CopiesKeepTheIdentityAndAssignmentKeepsTheTargetsCounter)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = treeOf(strokeWith("<gradient_linear id=\"a\"/><pen_basic id=\"p\"/>"));
    zkXMLNode const& gradient = elementFrom(tree, "drawing/circle/stroke/gradient_linear");
    // Held on the heap so that it can be destroyed before its copies are read.
    auto source = std::make_unique<Gradient>(settings, counter, gradient);
    source->setRefSize(zkSize2D(30, 40));
    std::unique_ptr<zkPaint_ABC> const cloned(source->clone());
    // Built by another counter, so that after the assignment the two possible counters can be told
    // apart.
    Gradient assigned(settings, otherCounter, gradient);
    assigned = *source;
    source.reset();
    zkPaint_ABC const* const paints[] = {cloned.get(), &assigned};
    for (zkPaint_ABC const* paint : paints) {
        EXPECT_EQ(paint->getRefID(), 1);
        EXPECT_EQ(paint->getID().getStringSTL(), "a");
        // The 30 can come only from the source's reference size; without that a paint would answer
        // 1.
        EXPECT_EQ(paint->getRefLengthX(), 30);
        EXPECT_EQ(paint->getClassID(), zkPaint_ABC::kGradientLinear);
    }
    EXPECT_EQ(&cloned->getCounter(), &counter);
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);

    Pen const pen(settings, counter, elementFrom(tree, "drawing/circle/stroke/pen_basic"));
    std::unique_ptr<zkPen_ABC> const penCopy(pen.clone());
    // The gradient took 1 from this counter and its clone took nothing, so the pen gets 2, and the
    // pen's clone repeats that 2.
    EXPECT_EQ(penCopy->getRefID(), 2);
    EXPECT_EQ(penCopy->getID().getStringSTL(), "p");
    // The two numberings overlap: 1 is a linear gradient and a basic pen.
    EXPECT_EQ(penCopy->getClassID(), cloned->getClassID());
}

TEST(zkPaint_ABC, DumpsNameTheirConstantsAndMembers)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = treeOf(strokeWith("<gradient_linear id=\"g\"/><pen_basic/>"));
    Gradient const paint(settings, counter,
                         elementFrom(tree, "drawing/circle/stroke/gradient_linear"));
    Pen const pen(settings, counter, elementFrom(tree, "drawing/circle/stroke/pen_basic"));
    // The dumps are searched for single names, so their layout and order may change without
    // breaking the test.
    std::string const paintDump =
        paint.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                        zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    for (char const* name : {"kTextureImage", "kSpreadNames", "kPatternContentUnitsDefault",
                             "mRefID", "mID", "objectboundingbox"})
        EXPECT_NE(paintDump.find(name), std::string::npos) << name;
    std::string const penDump =
        pen.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                      zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    EXPECT_NE(penDump.find("kText"), std::string::npos);
    // The number in a generated id is counted apart from the reference id: the pen comes second on
    // this counter, yet its id ends in 1.
    EXPECT_NE(penDump.find("_pen_basic-1"), std::string::npos);
}
