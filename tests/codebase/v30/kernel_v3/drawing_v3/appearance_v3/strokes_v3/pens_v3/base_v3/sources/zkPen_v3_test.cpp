/*
 * Exercises the pen holder together with the abstract pen base, the essentials and the custom caps
 * that sit beneath it. Two local pen kinds feed the holder: a plain one, and one whose clone() can
 * be told to throw, which shows what an assignment leaves behind when copying fails. Later tests
 * skip the holder and check default values, the setters, and what the base class takes from
 * markup.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "zkException.h"
#include "zkPenABC_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPenCustomCap_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkPen_v3.h"
#include "zkSerialize.h"

#include "../../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

// The smallest concrete pen kind: the real kinds only add their own settings.
class TestPen : public zkPenABC_v3 {
public:
    explicit TestPen(zkPenEssentials_v3 const& essentials)
        : zkPenABC_v3(essentials, zkMetadata_v3()) {}
    // Passes no essentials, so the base class fills in its defaults; the DefaultEssentials test
    // relies on this.
    TestPen() : zkPenABC_v3(zkMetadata_v3()) {}
    explicit TestPen(zkXMLNode const& node) : zkPenABC_v3(node) {}
    zkPenABC_v3* clone() const override { return new TestPen(*this); }
    // Borrows the basic class ID, so a holder reports kBasic although this is no zkPenBasic_v3.
    long getClassID() const override { return zkPenConstants_v3::kBasic; }
};

// A pen whose next copy fails, as an allocation would, once `sFailNextClone` is set.
class FragilePen : public zkPenABC_v3 {
public:
    // Static, because the pen that gets cloned sits inside a holder, where a test cannot set a
    // member on it.
    static inline bool sFailNextClone = false;
    FragilePen() : zkPenABC_v3(zkMetadata_v3()) {}
    zkPenABC_v3* clone() const override
    {
        if (sFailNextClone) {
            // Cleared before the throw so that exactly one clone fails and later copies work
            // again.
            sFailNextClone = false;
            throw std::bad_alloc();
        }
        return new FragilePen(*this);
    }
    // Differs from the kBasic of TestPen, so the class ID tells which of the two pens a holder
    // has.
    long getClassID() const override { return zkPenConstants_v3::kWave; }
};

// Apart from the mid alignment, the fixed values differ from the defaults: flat and round caps
// instead of square, bevel instead of miter, and 4.0 instead of 10.0.
zkPenEssentials_v3 essentialsOfThickness(double thickness)
{
    return zkPenEssentials_v3(thickness, zkPenConstants_v3::kAlignMid,
                              zkPenConstants_v3::kCapFlat, zkPenConstants_v3::kCapRound,
                              zkPenConstants_v3::kJoinBevel, 4.0);
}

std::string dump(zkPen_v3 const& pen)
{
    return pen.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                         zkSerialize::kAddAllSubLevels, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkPen_v3, EmptyHolderHasNoPenAndThrowsOnItsParts)
{
    zkPen_v3 const pen;
    EXPECT_EQ(pen.getClassID(), zkPenConstants_v3::kUndefined);
    EXPECT_FALSE(pen.hasPen());
    try {
        pen.getEssentials();
        FAIL() << "an empty holder has no essentials";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kNullPointer);
        // The exception carries the name of the getter that failed, so renaming the getter means
        // changing this text as well.
        EXPECT_STREQ(e.getFunctionName(), "getEssentials");
    }
    EXPECT_THROW(pen.getMetadata(), zkException);
    // Serializing must work on an empty holder, even though the getters for its parts throw.
    EXPECT_NE(dump(pen).find("mPen"), std::string::npos);
}

TEST(zkPen_v3, HasPenOnlyAboveTheVisibleThickness)
{
    // The limit is exclusive: 0.0001 is still invisible while 0.00011 is a pen. A thickness of
    // -2.0 gives no pen, so the sign counts and not just the magnitude.
    struct Case {
        double thickness;
        bool hasPen;
    } const cases[] = {
        {0.0001, false}, {0.00011, true}, {1.0, true}, {0.0, false}, {-2.0, false},
    };
    for (auto const& c : cases) {
        zkPen_v3 const pen{TestPen(essentialsOfThickness(c.thickness))};
        EXPECT_EQ(pen.hasPen(), c.hasPen) << "thickness " << c.thickness;
        // The holder and the bare essentials must give the same answer for the same thickness.
        EXPECT_EQ(essentialsOfThickness(c.thickness).hasPen(), c.hasPen);
    }
}

TEST(zkPen_v3, CopiesAreIndependentAndSelfAssignmentKeepsThePen)
{
    zkPen_v3 original{TestPen(essentialsOfThickness(3.0))};
    zkPen_v3 copy(original);
    copy = zkPen_v3(TestPen(essentialsOfThickness(7.0)));
    EXPECT_DOUBLE_EQ(original.getEssentials().getThickness(), 3.0);
    EXPECT_DOUBLE_EQ(copy.getEssentials().getThickness(), 7.0);
    // The temporary holder lives until the whole check has been evaluated, so both essentials
    // exist at once and equal addresses could only mean sharing.
    EXPECT_NE(&original.getEssentials(), &zkPen_v3(original).getEssentials());

    zkPen_v3& alias = original;
    original = alias;
    EXPECT_DOUBLE_EQ(original.getEssentials().getThickness(), 3.0);

    // Assigning an empty holder drops the pen, and hasPen() then answers false instead of
    // throwing.
    original = zkPen_v3();
    EXPECT_EQ(original.getClassID(), zkPenConstants_v3::kUndefined);
    EXPECT_FALSE(original.hasPen());
}

TEST(zkPen_v3, FailedCopyLeavesTheTargetAsItWas)
{
    zkPen_v3 target{TestPen(essentialsOfThickness(3.0))};
    zkPen_v3 const source{FragilePen()};
    // Set only once both holders exist, so the failure hits the copy made by the assignment and
    // not one made while building them.
    FragilePen::sFailNextClone = true;
    EXPECT_THROW(target = source, std::bad_alloc);
    // The old pen survives only if the assignment finishes cloning the new one before it gives up
    // the old. Reversing that order would leave the target without a usable pen.
    EXPECT_EQ(target.getClassID(), zkPenConstants_v3::kBasic);
    EXPECT_DOUBLE_EQ(target.getEssentials().getThickness(), 3.0);
}

TEST(zkPenABC_v3, DefaultEssentials)
{
    TestPen const pen;
    zkPenEssentials_v3 const& e = pen.getEssentials();
    EXPECT_DOUBLE_EQ(e.getThickness(), 1.0);
    EXPECT_EQ(e.getAlignment(), zkPenConstants_v3::kAlignMid);
    EXPECT_EQ(e.getLineCapStart(), zkPenConstants_v3::kCapSquare);
    EXPECT_EQ(e.getLineCapEnd(), zkPenConstants_v3::kCapSquare);
    EXPECT_EQ(e.getLineJoin(), zkPenConstants_v3::kJoinMiter);
    EXPECT_DOUBLE_EQ(e.getMiterLimit(), 10.0);
    EXPECT_FALSE(e.hasCustomCap());
    EXPECT_TRUE(pen.hasPen());
}

TEST(zkPenEssentials_v3, CustomCapConstructorsAndSettersMarkTheEndCustom)
{
    // The inset 2.5 differs from the default 0.0, which shows at which end the cap was stored.
    zkPenCustomCap_v3 const cap(zkPath2D(), 2.5, zkMetadata_v3());
    zkPenEssentials_v3 const endCustom(1.0, zkPenConstants_v3::kAlignIn,
                                       zkPenConstants_v3::kCapRound, cap,
                                       zkPenConstants_v3::kJoinRound, 3.0);
    EXPECT_EQ(endCustom.getLineCapStart(), zkPenConstants_v3::kCapRound);
    EXPECT_EQ(endCustom.getLineCapEnd(), zkPenConstants_v3::kCapCustom);
    EXPECT_DOUBLE_EQ(endCustom.getCustomCapEnd().getBaseInset(), 2.5);
    // The start was given as a plain constant, so its custom cap object stays at the default inset
    // of 0.0.
    EXPECT_DOUBLE_EQ(endCustom.getCustomCapStart().getBaseInset(), 0.0);
    EXPECT_TRUE(endCustom.hasCustomCap());

    zkPenEssentials_v3 both(1.0, zkPenConstants_v3::kAlignIn, cap, cap,
                            zkPenConstants_v3::kJoinRound, 3.0);
    EXPECT_EQ(both.getLineCapStart(), zkPenConstants_v3::kCapCustom);
    EXPECT_EQ(both.getLineCapEnd(), zkPenConstants_v3::kCapCustom);

    zkPenEssentials_v3 e = essentialsOfThickness(1.0);
    // Passing a cap object instead of a cap constant also switches the cap type to kCapCustom, so
    // the two cannot disagree.
    e.setLineCapStart(cap);
    EXPECT_EQ(e.getLineCapStart(), zkPenConstants_v3::kCapCustom);
    EXPECT_TRUE(e.hasCustomCap());
}

TEST(zkPenEssentials_v3, ValuesAreStoredUncheckedAndNeverCompareEqual)
{
    zkPenEssentials_v3 e = essentialsOfThickness(1.0);
    // Neither setter clamps or rejects: 20000.0 and the negative miter limit come back unchanged.
    e.setThickness(20000.0);
    e.setMiterLimit(-3.0);
    EXPECT_DOUBLE_EQ(e.getThickness(), 20000.0);
    EXPECT_DOUBLE_EQ(e.getMiterLimit(), -3.0);

    // Custom caps never compare equal, so neither do essentials.
    zkPenEssentials_v3 const a = essentialsOfThickness(1.0);
    zkPenEssentials_v3 const b = essentialsOfThickness(1.0);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    zkPenCustomCap_v3 const cap;
    // Even one object compared with itself is unequal, so == cannot be used to find out whether a
    // cap or the essentials have changed.
    EXPECT_FALSE(cap == cap);
}

TEST(zkPenCustomCap_v3, FromMarkupReadsIndentAndIdOnly)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // For a repeated attribute the later one wins: 2.5 replaces 1, and "cap" replaces "first". The
    // child element and the path text add nothing, so the path stays empty.
    zkPenCustomCap_v3 const cap(element(
        n, zkXMLElement::kLineCapStart,
        {{1034, "1", true}, {1, "first"}, {1034, "2.5", true}, {1, "cap"}, {2001, "#f00"}},
        {element(n, 200, {}), text(n, "M 0 0 L 1 1")}));
    EXPECT_DOUBLE_EQ(cap.getBaseInset(), 2.5);
    EXPECT_EQ(cap.getMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(), "cap");
    EXPECT_TRUE(cap.getPath().isEmpty());

    zkPenCustomCap_v3 const bare(element(n, zkXMLElement::kLineCapEnd, {}));
    EXPECT_DOUBLE_EQ(bare.getBaseInset(), zkPenCustomCap_v3::kDefaultBaseInset);
    EXPECT_TRUE(bare.getPath().isEmpty());
}

TEST(zkPenABC_v3, FromMarkupOnlyCapChildrenCount)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // Captures the counter by reference so that caps and pens draw on the same one. The inset acts
    // as a label that shows which cap element ended up at which end.
    auto cap = [&n](long elementID, char const* inset) {
        return element(n, elementID, {{1034, inset, true}});
    };
    // In "end then start" the insets 1 and 2 arrive in reverse order, yet 2 must land at the start
    // and 1 at the end: the element ID decides, not the position. With two start caps, 4 replaces
    // 3 and the end keeps its square default.
    struct Case {
        char const* label;
        zkXMLNode node;
        long startCap, endCap;
        double startInset, endInset;
    } const cases[] = {
        {"no children: the defaults", element(n, 110, {{1, "pen"}}), zkPenConstants_v3::kCapSquare,
         zkPenConstants_v3::kCapSquare, 0.0, 0.0},
        {"end then start",
         element(n, 110, {},
                 {cap(zkXMLElement::kLineCapEnd, "1"), text(n, "t"),
                  cap(zkXMLElement::kLineCapStart, "2")}),
         zkPenConstants_v3::kCapCustom, zkPenConstants_v3::kCapCustom, 2.0, 1.0},
        {"the later start cap wins",
         element(n, 110, {},
                 {cap(zkXMLElement::kLineCapStart, "3"), cap(zkXMLElement::kLineCapStart, "4"),
                  cap(zkXMLElement::kPatternBitmapForeColor, "9")}),
         zkPenConstants_v3::kCapCustom, zkPenConstants_v3::kCapSquare, 4.0, 0.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        // TestPen forwards the node straight to the base constructor, so the results show what the
        // base class alone does.
        TestPen const pen(c.node);
        zkPenEssentials_v3 const& essentials = pen.getEssentials();
        EXPECT_EQ(essentials.getLineCapStart(), c.startCap);
        EXPECT_EQ(essentials.getLineCapEnd(), c.endCap);
        EXPECT_DOUBLE_EQ(essentials.getCustomCapStart().getBaseInset(), c.startInset);
        EXPECT_DOUBLE_EQ(essentials.getCustomCapEnd().getBaseInset(), c.endInset);
        // The pen's attributes are never applied.
        EXPECT_DOUBLE_EQ(essentials.getThickness(), zkPenConstants_v3::kDefaultLineThickness);
        EXPECT_EQ(essentials.getAlignment(), zkPenConstants_v3::kAlignMid);
        EXPECT_EQ(essentials.getLineJoin(), zkPenConstants_v3::kJoinMiter);
        EXPECT_DOUBLE_EQ(essentials.getMiterLimit(), zkPenConstants_v3::kDefaultMiterLimit);
        EXPECT_TRUE(pen.hasPen());
    }
}
