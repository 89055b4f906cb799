/*
 * Checks how an animation part is read from markup, tells its kind, and behaves when copied or
 * given a new animation. Each test parses a small document into a Part, builds the zkAnimation
 * from it and queries the result. The helper playedBy stands in for an output device: it asks for
 * the kind first and then casts the held animation to the matching class. Reference numbers come
 * from the Part's own counter, so the expected numbers start at 1 in each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkAnimation.h"
#include "zkAnimationBasic.h"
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

// One animation part read from its document, with a counter of its own.
struct Part {
    // Parses the document once. The built animation keeps referring to the counter, as the
    // getCounter check further down shows, so a Part has to outlive what it builds.
    explicit Part(std::string const& markup) : tree(documentOf(markup)) {}

    // Draws reference numbers from the shared counter, so a second call on the same Part would not
    // start at 1 again.
    zkAnimation build() { return zkAnimation(settings, counter, elementAt(tree, "animation")); }

    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
};

// What a device writes of an animation, found by class id alone: a ready-made one fades
// in over its duration when it fades at all; a set of items writes its lists in turn.
std::string playedBy(zkAnimation const& part)
{
    // The kind must be asked before the cast: getAnimation returns the base class and throws when
    // nothing is held, and static_cast checks nothing itself.
    if (part.isAnimationBasic()) {
        auto const& basic = static_cast<zkAnimationBasic const&>(part.getAnimation());
        // A ready-made animation that does not fade gives an empty string, which keeps it distinct
        // from the "nothing" of a part without an animation.
        return basic.getDoFade() ? "fade " + basic.getDuration().getValue().getStringSTL() : "";
    }
    if (part.isAnimationExtended()) {
        auto const& extended = static_cast<zkAnimationExtended const&>(part.getAnimation());
        std::string played;
        // The lists are written in a fixed order, attributes, colors, transforms, then motions,
        // whatever order the elements had in the markup.
        for (zkAnimationAttribute const& item : extended.getAttributes())
            played += "attribute " + item.getAttributeName().getStringSTL() + ";";
        for (zkAnimationColor const& item : extended.getColors())
            played += "color " + item.getAttributeName().getStringSTL() + ";";
        for (zkAnimationTransform const& item : extended.getTransforms())
            played += std::string("transform ") + zkAnimationTransform::kTypeNames[item.getType()] +
                      ";";
        // Motions are only counted, so an extended animation without items still gives "0
        // motions".
        played += std::to_string(extended.getMotions().size()) + " motions";
        return played;
    }
    return "nothing";
}

} // namespace

TEST(zkAnimation, DevicesTellTheKindsApartByClassId)
{
    struct Case {
        char const* markup;
        bool isBasic;
        bool isExtended;
        long classID; // 0: no animation
        char const* played;
    };
    // A comment inside the element counts as no animation. The extended case lists its four items
    // in the reverse of the order in which they are played, and its part is disabled, so neither
    // document order nor the switch may influence the result.
    Case const cases[] = {
        {"<animation/>", false, false, 0, "nothing"},
        {"<animation><!-- none --></animation>", false, false, 0, "nothing"},
        {"<animation><animation_basic duration=\"2s\"/></animation>", true, false,
         zkAnimation_ABC::kBasic, "fade 2s"},
        {"<animation><animation_basic fading=\"false\" scaling=\"true\"/></animation>", true,
         false, zkAnimation_ABC::kBasic, ""},
        {"<animation enabled=\"false\"><animation_extended>"
         "<animation_motion/><animation_transform type=\"shear\"/>"
         "<animation_color attribute_name=\"fill\"/><animation_attribute attribute_name=\"r\"/>"
         "</animation_extended></animation>",
         false, true, zkAnimation_ABC::kExtended,
         "attribute r;color fill;transform shear;1 motions"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.markup);
        Part read(c.markup);
        zkAnimation const part = read.build();
        EXPECT_EQ(part.hasAnimation(), c.classID != 0);
        EXPECT_EQ(part.isAnimationBasic(), c.isBasic);
        EXPECT_EQ(part.isAnimationExtended(), c.isExtended);
        // getAnimation throws on a part without an animation, so the class id is read only where
        // one is expected.
        if (c.classID != 0) {
            EXPECT_EQ(part.getAnimation().getClassID(), c.classID);
        }
        EXPECT_EQ(playedBy(part), c.played);
    }
}

TEST(zkAnimation, WithoutAnAnimationGetAnimationThrows)
{
    Part read("<animation id=\"a\"/>");
    zkAnimation const part = read.build();
    // failureOf runs the callable and hands back the error it raised, so the error number,
    // function name and info text can be compared one by one.
    auto const failure = failureOf([&] { part.getAnimation(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getAnimation");
    EXPECT_EQ(failure.info, "");
    // The failed access leaves the part usable: its id still comes from the markup, and it is
    // enabled because no attribute says otherwise.
    EXPECT_EQ(part.getID().getStringSTL(), "a");
    EXPECT_TRUE(part.getIsEnabled());
}

TEST(zkAnimation, TheSwitchKeepsTheAnimation)
{
    Part read("<animation enabled=\"false\"><animation_basic/></animation>");
    zkAnimation const part = read.build();
    // The switch belongs to the part alone. The animation inside has a flag of its own, which
    // stays on although the part is off.
    EXPECT_FALSE(part.getIsEnabled());
    EXPECT_TRUE(part.isAnimationBasic());
    EXPECT_TRUE(part.getAnimation().getIsEnabled());
    // The part first, then the animation it builds.
    EXPECT_EQ(part.getRefID(), 1);
    EXPECT_EQ(part.getAnimation().getRefID(), 2);
    // Without an id attribute the part gets a generated one, ending in its reference number 1.
    EXPECT_EQ(part.getID().getStringSTL(), "_animation-1");
}

TEST(zkAnimation, CopiesHoldTheirOwnAnimation)
{
    Part read("<animation id=\"p\"><animation_extended>"
              "<animation_transform type=\"rotate\" key_values=\"0;360\">"
              "<animation_easing type=\"bounceinout\"/></animation_transform>"
              "</animation_extended></animation>");
    // Held by pointer so that the source can be destroyed before its copies are examined.
    auto source = std::make_unique<zkAnimation>(read.build());
    std::unique_ptr<zkAnimation> const cloned(source->clone());
    Part other("<animation><animation_basic/></animation>");
    zkAnimation assigned = other.build();
    // The target already holds a basic animation, so the assignment has to replace one kind by
    // another.
    assigned = *source;
    EXPECT_NE(&assigned.getAnimation(), &source->getAnimation());
    // From here on a copy that merely shared the source's animation would point to freed memory.
    source.reset();

    for (zkAnimation const* part : std::vector<zkAnimation const*>{cloned.get(), &assigned}) {
        EXPECT_EQ(part->getRefID(), 1);
        EXPECT_EQ(part->getID().getStringSTL(), "p");
        ASSERT_TRUE(part->isAnimationExtended());
        auto const& extended = static_cast<zkAnimationExtended const&>(part->getAnimation());
        // Copying takes over the numbers 1 and 2 of the source; the copies do not use up new ones.
        EXPECT_EQ(extended.getRefID(), 2);
        ASSERT_EQ(extended.getTransforms().size(), 1u);
        // The semicolon separates the key values, so "0;360" becomes the two numbers 0 and 360.
        EXPECT_EQ(extended.getTransforms()[0].getKeyValues(), (std::vector<double>{0.0, 360.0}));
        EXPECT_EQ(extended.getTransforms()[0].getEasing().getType(),
                  zkAnimationEasing::kBounceInOut);
    }
    // Assignment replaces the content but not the counter: the target still refers to the one it
    // was built with.
    EXPECT_EQ(&assigned.getCounter(), &other.counter);

    // A part without an animation, assigned over one with it, leaves none.
    Part bare("<animation/>");
    assigned = bare.build();
    EXPECT_FALSE(assigned.hasAnimation());
    EXPECT_FALSE(assigned.isAnimationExtended());
    // The dump writes ZK_NULL_PTR for the animation that is no longer there.
    std::string const text = assigned.serialize(2, 3, -1, 0, "").getStringSTL();
    EXPECT_NE(text.find("ZK_NULL_PTR"), std::string::npos) << text;
}

TEST(zkAnimation, SetAnimationReplacesWhatIsHeld)
{
    Part read("<animation><animation_basic/></animation>");
    zkAnimation part = read.build();
    zkXMLNodeCounter nodes;
    // The element constant of the node decides which kind is built, here from a node without
    // attributes or children.
    part.setAnimation(zkXMLNode(nodes, zkXMLElement::kAnimationExtended,
                                zkString_v3("animation_extended"), zkXMLAttributes()));
    EXPECT_TRUE(part.isAnimationExtended());

    // An element of another kind leaves the part without an animation.
    part.setAnimation(zkXMLNode(nodes, zkXMLElement::kAnimationEasing,
                                zkString_v3("animation_easing"), zkXMLAttributes()));
    EXPECT_FALSE(part.hasAnimation());

    // So does one that fails to build: the held animation went first.
    part.setAnimation(zkXMLNode(nodes, zkXMLElement::kAnimationBasic,
                                zkString_v3("animation_basic"), zkXMLAttributes()));
    ASSERT_TRUE(part.isAnimationBasic());
    zkXMLValue duration = zkMarkupValueTest::valueOf("2s", false);
    // The value is evaluated as a string and nothing more; building a basic animation from this
    // duration then ends in kNullPointer.
    duration.evaluateString();
    zkXMLAttributes attributes;
    attributes.append(zkXMLConstants::kAttrConstAnimationDuration, zkString_v3("duration"),
                      duration);
    EXPECT_EQ(failureOf([&] {
                  part.setAnimation(zkXMLNode(nodes, zkXMLElement::kAnimationBasic,
                                              zkString_v3("animation_basic"), attributes));
              }).errorID,
              zkErrorConstants::kNullPointer);
    // A caller that catches the error must not expect the former animation back: the part is left
    // empty.
    EXPECT_FALSE(part.hasAnimation());
}
