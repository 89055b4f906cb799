/*
 * Checks how an extended animation is built from markup, numbered, copied and dumped. Markup goes
 * through the reader to a tree, the tree's animation_extended node goes to the constructor, and
 * the items come back out sorted into one list per kind. The settings, the counter and the tree
 * are set up before the animation, and the counter hands out reference ids across everything built
 * with it. The last test puts its nodes together by hand, so that a value of the wrong kind gets
 * as far as an item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkAnimationExtended.h"
#include "zkAnimationTestSupport.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

using namespace zkGRAPH;
using zkAnimationTest::documentOf;
using zkAnimationTest::elementAt;
using zkMarkupValueTest::failureOf;

namespace {

// The items go in unchanged, so an empty string gives an animation_extended element without
// children.
zkXMLTree extendedDocument(std::string const& items)
{
    return documentOf("<animation><animation_extended>" + items +
                      "</animation_extended></animation>");
}

// The result refers into the tree passed in, so that tree has to outlive every use of the node.
zkXMLNode const& extendedOf(zkXMLTree const& tree)
{
    return elementAt(tree, "animation/animation_extended");
}

// Works for the four item lists because it needs nothing of T but getID(). The names keep the
// order of the list, which lets a test check membership and order in one comparison.
template <typename T>
std::vector<std::string> namesOf(std::vector<T> const& items)
{
    std::vector<std::string> names;
    for (T const& item : items)
        names.push_back(item.getID().getStringSTL());
    return names;
}

} // namespace

// An id missing from the markup is made up from the element name and a running number, here
// _animation_extended-1.
TEST(zkAnimationExtended, WithoutItemsTheListsAreEmpty)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = extendedDocument("");
    zkAnimationExtended const extended(settings, counter, extendedOf(tree));
    EXPECT_EQ(extended.getClassID(), zkAnimation_ABC::kExtended);
    EXPECT_TRUE(extended.getAttributes().empty());
    EXPECT_TRUE(extended.getColors().empty());
    EXPECT_TRUE(extended.getTransforms().empty());
    EXPECT_TRUE(extended.getMotions().empty());
    EXPECT_EQ(extended.getID().getStringSTL(), "_animation_extended-1");
}

// The markup mixes the kinds and puts a comment between them, so a list in the right order can't
// come from items that happened to stand together. The comment takes no reference id: m1 gets 2,
// a1 gets 3, c1 gets 4 and a2 gets 5.
TEST(zkAnimationExtended, ItemsGoToTheListOfTheirKindInDocumentOrder)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = extendedDocument(
        "<animation_motion id=\"m1\"/><animation_attribute id=\"a1\"/><!-- between -->"
        "<animation_color id=\"c1\"/><animation_attribute id=\"a2\"/>"
        "<animation_transform id=\"t1\" type=\"scale\"/>"
        "<animation_transform id=\"t2\" type=\"scale\"/>");
    zkAnimationExtended const extended(settings, counter, extendedOf(tree));
    EXPECT_EQ(namesOf(extended.getAttributes()), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(namesOf(extended.getColors()), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(namesOf(extended.getMotions()), (std::vector<std::string>{"m1"}));
    // Two items animating the same thing both stay.
    EXPECT_EQ(namesOf(extended.getTransforms()), (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(extended.getAttributes()[0].getClassID(), zkAnimationItem_ABC::kAttribute);
    EXPECT_EQ(extended.getColors()[0].getClassID(), zkAnimationItem_ABC::kColor);
    EXPECT_EQ(extended.getTransforms()[1].getClassID(), zkAnimationItem_ABC::kTransform);
    EXPECT_EQ(extended.getMotions()[0].getClassID(), zkAnimationItem_ABC::kMotion);
    // The animation first, then each item in document order.
    EXPECT_EQ(extended.getRefID(), 1);
    EXPECT_EQ(extended.getMotions()[0].getRefID(), 2);
    EXPECT_EQ(extended.getAttributes()[1].getRefID(), 5);
}

// Building the same node twice with one counter continues the numbering. The first build takes 1
// for the animation, 2 for the color, 3 for the easing and 4 for the timing; the second takes 5 to
// 8 in the same order. Generated ids count separately by element name, so the second color is
// _animation_color-2 although its reference id is 6.
TEST(zkAnimationExtended, EveryBuildTakesNewReferenceIds)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = extendedDocument(
        "<animation_color><animation_easing/><animation_timing/></animation_color>");
    zkAnimationExtended const first(settings, counter, extendedOf(tree));
    zkAnimationExtended const second(settings, counter, extendedOf(tree));
    EXPECT_EQ(first.getRefID(), 1);
    EXPECT_EQ(first.getColors()[0].getRefID(), 2);
    EXPECT_EQ(first.getColors()[0].getTiming().getRefID(), 4);
    EXPECT_EQ(second.getRefID(), 5);
    EXPECT_EQ(second.getColors()[0].getEasing().getRefID(), 7);
    EXPECT_EQ(second.getColors()[0].getID().getStringSTL(), "_animation_color-2");
}

TEST(zkAnimationExtended, ClonesOwnTheirItems)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = extendedDocument(
        "<animation_attribute id=\"a\" attribute_name=\"width\" key_values=\"1;50%\">"
        "<animation_easing type=\"backin\"/></animation_attribute>"
        "<animation_motion data=\"M 0 0 L 5 5\"><animation_timing begin=\"go\"/></animation_motion>");
    auto source = std::make_unique<zkAnimationExtended>(settings, counter, extendedOf(tree));
    // Cloning through the base class stands for a caller that knows only zkAnimation_ABC; the
    // class ID checked below shows that the whole extended animation was copied.
    std::unique_ptr<zkAnimation_ABC> const cloned(
        static_cast<zkAnimation_ABC const&>(*source).clone());
    // Starts with empty lists, so whatever it holds later came from the assignment. The tree is a
    // temporary that lives only to the end of this declaration, so nothing read later may depend
    // on its nodes.
    zkAnimationExtended assigned(settings, counter, extendedOf(extendedDocument("")));
    assigned = *source;
    // Kept aside because the source is gone by the time the copies are compared with it.
    long const refID = source->getRefID();
    // With the source destroyed first, a copy that merely pointed at its items would read freed
    // memory in the checks below instead of passing by sharing.
    source.reset();

    for (zkAnimation_ABC const* animation :
         std::vector<zkAnimation_ABC const*>{cloned.get(), &assigned}) {
        // Has to stop the test on a mismatch, since the static_cast that follows does no check of
        // its own.
        ASSERT_EQ(animation->getClassID(), zkAnimation_ABC::kExtended);
        auto const& extended = static_cast<zkAnimationExtended const&>(*animation);
        EXPECT_EQ(extended.getRefID(), refID);
        ASSERT_EQ(extended.getAttributes().size(), 1u);
        zkAnimationAttribute const& attribute = extended.getAttributes()[0];
        // Copies keep the ids of their source, for the items as well as the animation, and draw no
        // new ones.
        EXPECT_EQ(attribute.getRefID(), refID + 1);
        EXPECT_EQ(attribute.getAttributeName().getStringSTL(), "width");
        // No reference size was set, so the percentage resolves against a length of 1 and 50%
        // gives 0.5.
        EXPECT_EQ(attribute.getKeyValues(), (std::vector<double>{1.0, 0.5}));
        EXPECT_EQ(attribute.getEasing().getType(), zkAnimationEasing::kBackIn);
        ASSERT_EQ(extended.getMotions().size(), 1u);
        EXPECT_EQ(extended.getMotions()[0].getTiming().getBegin().size(), 1u);
        EXPECT_EQ(extended.getMotions()[0].getPath().getNumOfPoints(), 2u);
    }
    // The first two names belong to items, so finding them shows that the dump goes down into the
    // lists and doesn't stop at the animation's own members.
    std::string const text = assigned.serialize(2, 3, -1, 0, "").getStringSTL();
    for (char const* name : {"mAttributeName", "mPath", "mTiming", "kExtended"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

// An item whose value its getter refuses stops the whole animation.
TEST(zkAnimationExtended, AnItemThatFailsStopsTheBuild)
{
    // Evaluated as a string, the value holds a text where key_values needs a list of numbers.
    zkXMLValue values = zkMarkupValueTest::valueOf("1 2", false);
    values.evaluateString();
    zkXMLAttributes attributes;
    attributes.append(zkXMLConstants::kAttrConstAnimationKeyValues, zkString_v3("key_values"),
                      values);
    zkXMLNodeCounter nodes;
    zkXMLNode extended(nodes, zkXMLElement::kAnimationExtended,
                       zkString_v3("animation_extended"), zkXMLAttributes());
    // The color comes first and has nothing wrong with it, so the build is already under way when
    // the transform fails. The failure must still leave the constructor, without a partly filled
    // animation as the result.
    extended.appendChildNode(zkXMLNode(nodes, zkXMLElement::kAnimationColor,
                                       zkString_v3("animation_color"), zkXMLAttributes()));
    extended.appendChildNode(zkXMLNode(nodes, zkXMLElement::kAnimationTransform,
                                       zkString_v3("animation_transform"), attributes));
    zkSettings const settings;
    zkObjectCounter counter;
    auto const failure =
        failureOf([&] { zkAnimationExtended const animation(settings, counter, extended); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
}
