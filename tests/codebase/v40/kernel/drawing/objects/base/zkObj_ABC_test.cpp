/*
 * Checks the base of the drawing objects: how ids are given, how child elements become parts,
 * which parts are looked up through the parents, and what copies and dumps contain. Two minimal
 * classes make the base usable, one plain and one geometric, and the helper builds the plain one
 * from an element of a parsed drawing. An object and its parts draw reference ids from the
 * drawing's one counter, so the order in which a test builds its objects decides the numbers it
 * expects. Parents are held by pointer and must outlive their children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkAnimation.h"
#include "zkClipping.h"
#include "zkColor.h"
#include "zkEffects.h"
#include "zkErrorConstants.h"
#include "zkEvents.h"
#include "zkFill.h"
#include "zkMetadata.h"
#include "zkObjGeo_ABC.h"
#include "zkObjTextBlock.h"
#include "zkObjTooltips.h"
#include "zkObj_ABC.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStates.h"
#include "zkStroke.h"

#include "../zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

// The smallest object there is: the base with a class id.
class zkTestObj : public zkObj_ABC {
public:
    using zkObj_ABC::zkObj_ABC;
    zkTestObj* clone() const override { return new zkTestObj(*this); }
    long getClassID() const override { return kRect2D; }
    using zkObj_ABC::setParent;
};

// A geometric object, as a view or a group is.
class zkTestGeometricObj : public zkObjGeo_ABC {
public:
    using zkObjGeo_ABC::zkObjGeo_ABC;
    zkTestGeometricObj* clone() const override { return new zkTestGeometricObj(*this); }
    long getClassID() const override { return kGroup; }
    // Bounds play no role in these tests; the method is here because the geometric base needs one.
    void calculateBounds(zkRect2D& bounds) const override { bounds = zkRect2D(); }
};

using zkObjectTest::settings;

// The drawing's elements built as test objects.
struct Objects : zkObjectTest::Drawing {
    using zkObjectTest::Drawing::Drawing;

    // The index picks the element, but ids follow the order of the calls, not the order of the
    // elements.
    std::unique_ptr<zkTestObj> object(unsigned long index, zkObj_ABC const* parent = nullptr)
    {
        return build<zkTestObj>(index, parent);
    }
};

// Gives the object's fields and parts as text, so that the copy test can compare whole objects
// with one string comparison.
std::string dumpOf(zkObj_ABC const& object)
{
    return object.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkObj_ABC, IdsComeFromTheCounterUnlessTheElementNamesOne)
{
    Objects drawing("<rect/><rect id='named'/><rect/>");
    auto const first = drawing.object(0);
    auto const named = drawing.object(1);
    auto const third = drawing.object(2);
    EXPECT_EQ(first->getRefID(), 1);
    EXPECT_EQ(first->getID().getStringSTL(), "_rect-1");
    EXPECT_EQ(named->getID().getStringSTL(), "named");
    EXPECT_EQ(third->getRefID(), 3);
    // The element with its own id used up number 2 all the same, so naming one element does not
    // shift the default ids of those after it.
    EXPECT_EQ(third->getID().getStringSTL(), "_rect-3");

    // Built without an element, the object draws no reference id and has no default id either.
    zkTestObj const bare(nullptr, settings(), drawing.counter);
    EXPECT_EQ(bare.getRefID(), zkObjectCounter::kUndefined);
    EXPECT_TRUE(bare.getID().isEmpty());
    EXPECT_FALSE(bare.hasParent());
    EXPECT_EQ(&bare.getSettings(), &settings());
    EXPECT_EQ(&bare.getCounter(), &drawing.counter);
}

TEST(zkObj_ABC, EachPartElementBuildsItsPart)
{
    // The XML comment must be passed over: it builds no part and draws no id.
    Objects drawing("<rect><!-- every part --><metadata/><events/><states/><fill/><stroke/>"
                    "<effects/><clipping/><animation/><tooltips/></rect><rect/>");
    auto const full = drawing.object(0);
    EXPECT_TRUE(full->hasMetadata());
    EXPECT_TRUE(full->hasEvents());
    EXPECT_TRUE(full->hasStates());
    EXPECT_TRUE(full->hasFill());
    EXPECT_TRUE(full->hasStroke());
    EXPECT_TRUE(full->hasEffects());
    EXPECT_TRUE(full->hasClipping());
    EXPECT_TRUE(full->hasAnimation());
    EXPECT_TRUE(full->hasTooltips());
    // The object first, then its parts in document order.
    EXPECT_EQ(full->getMetadata().getRefID(), 2);
    // The object has 1, then metadata 2, events 3, states 4, fill 5, stroke 6, effects 7, clipping
    // 8, animation 9 and tooltips 10.
    EXPECT_EQ(full->getAnimation().getRefID(), 9);
    EXPECT_EQ(full->getTooltips().getRefID(), 10);

    // This object has neither parts nor a parent, so the lookup of fill and stroke through the
    // parents also ends with nothing.
    auto const empty = drawing.object(1);
    struct Case {
        char const* getter;
        // The getter is wrapped so that it runs inside failureOf, which hands back the error it
        // throws.
        std::function<void()> call;
    };
    Case const cases[] = {
        {"getMetadata", [&] { empty->getMetadata(); }},
        {"getEvents", [&] { empty->getEvents(); }},
        {"getStates", [&] { empty->getStates(); }},
        {"getEffects", [&] { empty->getEffects(); }},
        {"getClipping", [&] { empty->getClipping(); }},
        {"getAnimation", [&] { empty->getAnimation(); }},
        {"getTooltips", [&] { empty->getTooltips(); }},
        {"getFill", [&] { empty->getFill(); }},
        {"getStroke", [&] { empty->getStroke(); }},
    };
    for (Case const& c : cases) {
        auto const thrown = failureOf(c.call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer) << c.getter;
        // The error has to name the getter that was called, which tells a maintainer which part
        // was missing.
        EXPECT_EQ(thrown.function, c.getter);
    }
    EXPECT_FALSE(empty->hasFill());
    EXPECT_FALSE(empty->hasStroke());
}

// The reader refuses a second fill element, so the second comes by hand.
TEST(zkObj_ABC, ALaterPartReplacesTheEarlier)
{
    Objects drawing("<rect><fill color='#FF0000'/></rect><rect><fill color='#0000FF'/></rect>");
    auto const object = drawing.object(0);
    object->setFill(drawing.element(1).getChildNode(0));
    EXPECT_EQ(object->getFill().getSolidColor(), zkColor(0.0, 0.0, 1.0, 1.0));
    // The other overload takes a finished fill. Its opacity of 0.25 shows up as the alpha of the
    // solid colour, which was given as 1.
    object->setFill(zkFill(settings(), drawing.counter, zkColor(0.0, 1.0, 0.0, 1.0), 0.25));
    EXPECT_EQ(object->getFill().getSolidColor(), zkColor(0.0, 1.0, 0.0, 0.25));
}

// Fill and stroke come from the nearest object of the chain that has one; other parts do not.
TEST(zkObj_ABC, FillAndStrokeAreLookedUpTheParentChain)
{
    // The root has fill, stroke and clipping, the middle object only a stroke and the leaf
    // nothing, so each lookup from the leaf ends at a different place.
    Objects drawing("<rect><fill color='#FF0000'/><stroke thickness='4'/><clipping/></rect>"
                    "<rect><stroke thickness='2'/></rect><rect/>");
    auto const root = drawing.object(0);
    auto const middle = drawing.object(1, root.get());
    auto const leaf = drawing.object(2, middle.get());
    EXPECT_TRUE(leaf->hasFill());
    // Comparing addresses shows that the leaf returns the root's own fill and not a copy, so the
    // reference lasts only as long as the root.
    EXPECT_EQ(&leaf->getFill(), &root->getFill());
    // The walk stops at the middle object's 2 and does not reach the root's 4.
    EXPECT_EQ(leaf->getStroke().getThickness(), 2.0);
    EXPECT_EQ(&leaf->getStroke(), &middle->getStroke());
    EXPECT_EQ(leaf->getParent(), middle.get());
    // The root's clipping is not found from the leaf: neither the query nor the getter goes up the
    // chain for it.
    EXPECT_FALSE(leaf->hasClipping());
    EXPECT_EQ(failureOf([&] { leaf->getClipping(); }).errorID, zkErrorConstants::kNullPointer);
}

// A parent that is no geometric object ends the walk to a geometric one instead of being
// taken for one.
TEST(zkObj_ABC, OnlyAGeometricParentIsGivenAsOne)
{
    Objects drawing("<rect/><rect/><rect/><rect/>");
    auto const plain = drawing.object(0);
    zkTestGeometricObj const geometric(nullptr, settings(), drawing.counter, drawing.element(1));
    auto const underPlain = drawing.object(2, plain.get());
    auto const underGeometric = drawing.object(3, &geometric);
    EXPECT_EQ(underPlain->getParentGeo(), nullptr);
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(underGeometric->getParentGeo(), static_cast<zkObjGeo_ABC const*>(&geometric));
    EXPECT_EQ(plain->getParentGeo(), nullptr);
}

// Likewise a parent that is no text element is not taken for one.
TEST(zkObj_ABC, OnlyATextElementParentIsGivenAsOne)
{
    Objects drawing("<rect/><rect/><rect/>");
    // Serves as the text element parent; it needs no element of its own for this.
    zkObjTextBlock const block(nullptr, settings(), drawing.counter);
    auto const plain = drawing.object(0);
    auto const underBlock = drawing.object(1, &block);
    auto const underPlain = drawing.object(2, plain.get());
    EXPECT_EQ(underBlock->getParentElement(), &block);
    EXPECT_EQ(underPlain->getParentElement(), nullptr);
    EXPECT_EQ(plain->getParentElement(), nullptr);
}

TEST(zkObj_ABC, CopiesOwnTheirPartsAndKeepTheirIds)
{
    Objects drawing("<rect id='r'><metadata><dictionary id='d'><property id='p'>v</property>"
                    "</dictionary></metadata><fill color='#FF0000'/><stroke thickness='3'/>"
                    "<clipping><circle cx='5' cy='5' r='5'/></clipping>"
                    "<states><status_hover/></states><tooltips><tooltip_label/></tooltips>"
                    "</rect><rect/><rect/>");
    // Built before the source although its element comes second, so the parent has reference id 1
    // and the source 2, the number expected of the copies.
    auto const parent = drawing.object(1);
    auto source = drawing.object(0, parent.get());
    std::string const before = dumpOf(*source);
    // Kept only to be compared. The copies are made while the source still exists, so none of them
    // can land on this address by reuse.
    zkObjTooltips const* const sourceTooltips = &source->getTooltips();
    std::unique_ptr<zkObj_ABC> const cloned(source->clone());
    zkTestObj const copied(*source);
    // Has its own reference id, no parent and no parts; the assignment must overwrite all of this.
    auto target = drawing.object(2);
    *target = *source;
    // From here on, a part shared with the source instead of copied would be gone.
    source.reset();

    for (zkObj_ABC const* object :
         std::vector<zkObj_ABC const*>{cloned.get(), &copied, target.get()}) {
        // Covers everything the dump writes; the checks after it look at single parts through
        // their getters.
        EXPECT_EQ(dumpOf(*object), before);
        EXPECT_EQ(object->getRefID(), 2);
        EXPECT_EQ(object->getID().getStringSTL(), "r");
        // The parent pointer is copied as it is, so a copy hangs below the same parent until
        // somebody sets another.
        EXPECT_EQ(object->getParent(), parent.get());
        EXPECT_EQ(object->getStroke().getThickness(), 3.0);
        EXPECT_FALSE(object->getClipping().getPath(zkSize2D(1, 1)).isEmpty());
        EXPECT_TRUE(object->getStates().hasStatus(zkStates::kHoverNormal));
        // Each copy needs tooltips of its own, not a pointer to those of the source.
        EXPECT_NE(&object->getTooltips(), sourceTooltips);
        EXPECT_EQ(object->getTooltips().getLabels().size(), 1u);
    }
    // Self-assignment must not release the parts before they are copied; equal dumps before and
    // after show that nothing was lost.
    zkObj_ABC& same = *target;
    std::string const targetBefore = dumpOf(same);
    same = *target;
    EXPECT_EQ(dumpOf(same), targetBefore);

    // A container makes itself the parent of the clones it holds.
    target->setParent(nullptr);
    EXPECT_FALSE(target->hasParent());
}

TEST(zkObj_ABC, AReferenceSizeReachesFillAndStroke)
{
    Objects drawing("<rect><stroke thickness='10%'/></rect>");
    auto const object = drawing.object(0);
    // The stroke exists already at this point, so the object has to pass the new size on to it;
    // otherwise the thickness would still follow the old size.
    object->setRefSize(zkSize2D(300, 400));
    // 10 % of the diagonal over the square root of two.
    EXPECT_NEAR(object->getStroke().getThickness(), 50.0 / std::sqrt(2.0), 1e-9);
}

TEST(zkObj_ABC, DumpWritesEveryPartOrItsAbsence)
{
    Objects drawing("<rect id='d'><fill/></rect>");
    // The object is a temporary that lives until the end of this statement; the dump is a string
    // of its own and stays valid.
    std::string const dump = dumpOf(*drawing.object(0));
    for (char const* item : {"mRefID", "\"d\"", "zkMetadata* mMetadata: \"ZK_NULL_PTR\"",
                             "zkAnimation* mAnimation: \"ZK_NULL_PTR\"",
                             "zkObjTooltips* mTooltips: \"ZK_NULL_PTR\"", "zkFill"})
        EXPECT_NE(dump.find(item), std::string::npos) << item << "\n" << dump;
    // A missing part is written as its pointer with a null marker. The fill exists, so that form
    // must not appear for it.
    EXPECT_EQ(dump.find("zkFill* mFill"), std::string::npos) << dump;
}
