/*
 * Checks what the four kinds of animation item share, such as ids, key times, flags, easing and
 * timing, and what each adds: key values, colors, a path or a rotation. Each test wraps item
 * markup in a document, looks the element up by name and builds the item from it with the counter
 * of the same fixture. Easing and timing are optional parts, so a caller asks hasEasing() or
 * hasTiming() before using the getter, which throws when the part is absent. Other tests cover
 * percentages that depend on a size set later, deep copies, and replacing a part when the new one
 * can't be built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkAnimationAttribute.h"
#include "zkAnimationColor.h"
#include "zkAnimationMotion.h"
#include "zkAnimationTestSupport.h"
#include "zkAnimationTransform.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

using namespace zkGRAPH;
using zkAnimationTest::documentOf;
using zkAnimationTest::elementAt;
using zkMarkupValueTest::failureOf;

namespace {

// Items are read where they belong, inside an extended animation; Read::element() walks the same
// nesting, so the two must change together.
std::string itemMarkup(std::string const& item)
{
    return "<animation><animation_extended>" + item + "</animation_extended></animation>";
}

// One item element, read from its document and built with a fresh counter.
struct Read {
    explicit Read(std::string const& item) : tree(documentOf(itemMarkup(item))) {}

    // Finds the first child of that name. With two motions in the markup, repeated calls return
    // the first one each time. The node lives in this object's tree and is valid only as long as
    // it.
    zkXMLNode const& element(std::string const& name) const
    {
        return elementAt(tree, "animation/animation_extended/" + name);
    }

    // Items and their parts refer to this counter and don't copy it, so a Read must outlive the
    // items built from it if their counter is to be used.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
};

// Picks the class by element name and returns it through the base, for checks that apply to every
// kind. The last return takes all remaining names as a motion, so a further kind needs its own
// branch above it.
std::unique_ptr<zkAnimationItem_ABC> build(Read& read, std::string const& name)
{
    zkXMLNode const& node = read.element(name);
    if (name == "animation_attribute")
        return std::make_unique<zkAnimationAttribute>(read.settings, read.counter, node);
    if (name == "animation_transform")
        return std::make_unique<zkAnimationTransform>(read.settings, read.counter, node);
    if (name == "animation_color")
        return std::make_unique<zkAnimationColor>(read.settings, read.counter, node);
    return std::make_unique<zkAnimationMotion>(read.settings, read.counter, node);
}

} // namespace

// An empty element is valid for each kind and yields defaults. The loop checks the shared part
// through the base class; the second half checks the defaults each class adds.
TEST(zkAnimationItem, EmptyElementsOfEveryKind)
{
    struct Case {
        char const* name;
        long classID;
    };
    Case const cases[] = {{"animation_attribute", zkAnimationItem_ABC::kAttribute},
                          {"animation_transform", zkAnimationItem_ABC::kTransform},
                          {"animation_color", zkAnimationItem_ABC::kColor},
                          {"animation_motion", zkAnimationItem_ABC::kMotion}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Read for each case restarts the counter, which is why every item is expected to
        // have reference id 1 and a generated id ending in -1.
        Read read(std::string("<") + c.name + "/>");
        std::unique_ptr<zkAnimationItem_ABC> const item = build(read, c.name);
        EXPECT_EQ(item->getClassID(), c.classID);
        EXPECT_EQ(item->getRefID(), 1);
        EXPECT_EQ(item->getID().getStringSTL(), std::string("_") + c.name + "-1");
        EXPECT_TRUE(item->getKeyTimes().empty());
        EXPECT_FALSE(item->getIsAdditive());
        EXPECT_FALSE(item->getIsCumulative());
        EXPECT_FALSE(item->hasEasing());
        EXPECT_FALSE(item->hasTiming());
        // A missing part is reported by a thrown error that names the getter, not by a null or
        // default object.
        auto const easing = failureOf([&] { item->getEasing(); });
        EXPECT_EQ(easing.errorID, zkErrorConstants::kNullPointer);
        EXPECT_EQ(easing.function, "getEasing");
        EXPECT_EQ(easing.info, "");
        auto const timing = failureOf([&] { item->getTiming(); });
        EXPECT_EQ(timing.errorID, zkErrorConstants::kNullPointer);
        EXPECT_EQ(timing.function, "getTiming");
    }

    // The elements are looked up by name, so the items can be built in another order than the
    // document's.
    Read read("<animation_transform/><animation_motion/><animation_attribute/><animation_color/>");
    zkAnimationTransform const transform(read.settings, read.counter,
                                         read.element("animation_transform"));
    EXPECT_EQ(transform.getType(), zkAnimationTransform::kTypeTranslate);
    EXPECT_TRUE(transform.getKeyValues().empty());
    zkAnimationMotion const motion(read.settings, read.counter, read.element("animation_motion"));
    EXPECT_EQ(motion.getRotation().getAngle(), 0.0);
    EXPECT_FALSE(motion.getRotation().getIsAutomatic());
    EXPECT_TRUE(motion.getPath().isEmpty());
    EXPECT_EQ(motion.getPath().getFillRule(), zkPath2D::kFillRuleNonZero);
    EXPECT_TRUE(motion.getKeyPoints().empty());
    zkAnimationAttribute const attribute(read.settings, read.counter,
                                         read.element("animation_attribute"));
    EXPECT_TRUE(attribute.getAttributeName().isEmpty());
    EXPECT_TRUE(attribute.getKeyValues().empty());
    zkAnimationColor const color(read.settings, read.counter, read.element("animation_color"));
    EXPECT_TRUE(color.getKeyColors().empty());
}

TEST(zkAnimationItem, SharedAttributesAndPartsAreReadAsWritten)
{
    // The timing stands before the easing here, so the ids 2 and 3 follow the document and not a
    // fixed order of parts. Three key times next to five key values show that a differing count is
    // accepted.
    Read read("<animation_transform id=\"spin\" type=\"rotate\" key_times=\"0 0.5 0.25\""
              " key_values=\"0 90 180 270 360\" additive=\"true\" cumulative=\"true\">"
              "<animation_timing freeze=\"true\"/><!-- note --><animation_easing type=\"sinein\"/>"
              "</animation_transform>");
    zkAnimationTransform const item(read.settings, read.counter,
                                    read.element("animation_transform"));
    EXPECT_EQ(item.getID().getStringSTL(), "spin");
    EXPECT_EQ(item.getType(), zkAnimationTransform::kTypeRotate);
    // Neither sorted nor matched against the values.
    EXPECT_EQ(item.getKeyTimes(), (std::vector<double>{0.0, 0.5, 0.25}));
    EXPECT_EQ(item.getKeyValues(), (std::vector<double>{0, 90, 180, 270, 360}));
    EXPECT_TRUE(item.getIsAdditive());
    EXPECT_TRUE(item.getIsCumulative());
    // These two stop the test when a part is missing, because the getters after them would throw.
    ASSERT_TRUE(item.hasEasing());
    ASSERT_TRUE(item.hasTiming());
    EXPECT_EQ(item.getEasing().getType(), zkAnimationEasing::kSineIn);
    EXPECT_TRUE(item.getTiming().getDoFreeze());
    // The item first, then its parts in document order.
    EXPECT_EQ(item.getRefID(), 1);
    EXPECT_EQ(item.getTiming().getRefID(), 2);
    EXPECT_EQ(item.getEasing().getRefID(), 3);
    EXPECT_EQ(&item.getEasing().getCounter(), &read.counter);
}

// Percentages stay unresolved in the item and are worked out when getKeyValues() is called, so one
// item gives different results as its reference size changes. Plain numbers such as 10 and -3 are
// the same for every size.
TEST(zkAnimationItem, AttributeKeyValuesResolveAgainstTheReferenceLength)
{
    // The markup's length lists hold numbers and percentages.
    Read read("<animation_attribute attribute_name=\"r\" key_values=\"10;50%;-3\"/>");
    zkAnimationAttribute item(read.settings, read.counter, read.element("animation_attribute"));
    EXPECT_EQ(item.getAttributeName().getStringSTL(), "r");
    // A negative width means that the size is left unset for that row.
    struct Case {
        double width;
        double height;
        std::vector<double> expected;
    };
    // The reference length of a width and height is the diagonal divided by the square root of 2.
    // For 300 by 400 the diagonal is 500, the length about 353.55, and 50% of it about 176.78.
    double const diagonal = 500.0 / std::sqrt(2.0);
    // The order matters: the rows share one item and a size once set stays, so the row without a
    // size has to come first. A size of 0 by 0 counts as set and turns 50% into 0, not 0.5.
    Case const cases[] = {
        {-1, -1, {10.0, 0.5, -3.0}}, // no size yet: the reference length is 1
        {300, 400, {10.0, 0.5 * diagonal, -3.0}},
        {0, 0, {10.0, 0.0, -3.0}},
    };
    for (Case const& c : cases) {
        if (c.width >= 0)
            item.setRefSize(zkSize2D(c.width, c.height));
        std::vector<double> const values = item.getKeyValues();
        // Stops on a differing count, since the loop below indexes both lists by the size of the
        // first.
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-9) << c.width << " " << i;
    }
}

// Covers the lists that only one kind has. Colors are separated by semicolons and may be names or
// hex values; key points are separated by spaces.
TEST(zkAnimationItem, ColorAndMotionValues)
{
    Read read("<animation_color attribute_name=\"fill\" key_colors=\"red;#0000ff\"/>"
              "<animation_motion data=\"M 0 0 L 100 0\" key_points=\"0 0.75 1\" rotate=\"auto\"/>");
    zkAnimationColor const color(read.settings, read.counter, read.element("animation_color"));
    EXPECT_EQ(color.getAttributeName().getStringSTL(), "fill");
    ASSERT_EQ(color.getKeyColors().size(), 2u);
    // Red and blue are both checked on the first color, so swapped channels would show.
    EXPECT_EQ(color.getKeyColors()[0].getRGBRed255(), 255u);
    EXPECT_EQ(color.getKeyColors()[0].getRGBBlue255(), 0u);
    EXPECT_EQ(color.getKeyColors()[1].getRGBBlue255(), 255u);

    zkAnimationMotion const motion(read.settings, read.counter, read.element("animation_motion"));
    EXPECT_EQ(motion.getPath().getNumOfPoints(), 2u);
    EXPECT_EQ(motion.getKeyPoints(), (std::vector<double>{0.0, 0.75, 1.0}));
    EXPECT_TRUE(motion.getRotation().getIsAutomatic());
}

// Clone, copy constructor and assignment must each give an item with its own easing and timing.
// All three are compared with the values in the markup once the source is gone.
TEST(zkAnimationItem, CopiesOwnTheirEasingAndTiming)
{
    Read read("<animation_motion id=\"m\" data=\"M 0 0 L 10 10\" key_times=\"0 1\">"
              "<animation_easing type=\"bounceout\" parameters=\"1 2\"/>"
              "<animation_timing begin=\"click\" duration=\"3s\"/></animation_motion>"
              "<animation_motion/>");
    auto source = std::make_unique<zkAnimationMotion>(read.settings, read.counter,
                                                      read.element("animation_motion"));
    std::unique_ptr<zkAnimationItem_ABC> const cloned(
        static_cast<zkAnimationItem_ABC const&>(*source).clone());
    zkAnimationMotion const copied(*source);
    zkObjectCounter otherCounter;
    // Built with another counter to show below that assignment takes over the values and reference
    // ids but leaves the target with the counter it was built with.
    zkAnimationMotion assigned(read.settings, otherCounter, read.element("animation_motion"));
    assigned = *source;
    // Equal values alone would also fit a shared easing; differing addresses rule that out while
    // both items are alive.
    EXPECT_NE(&copied.getEasing(), &source->getEasing());
    // From here on a part still shared with the source would be a dangling reference.
    source.reset();

    for (zkAnimationItem_ABC const* item :
         std::vector<zkAnimationItem_ABC const*>{cloned.get(), &copied, &assigned}) {
        EXPECT_EQ(item->getClassID(), zkAnimationItem_ABC::kMotion);
        EXPECT_EQ(item->getRefID(), 1);
        EXPECT_EQ(item->getID().getStringSTL(), "m");
        EXPECT_EQ(item->getKeyTimes(), (std::vector<double>{0.0, 1.0}));
        EXPECT_EQ(item->getEasing().getType(), zkAnimationEasing::kBounceOut);
        EXPECT_EQ(item->getEasing().getParameters(), (std::vector<double>{1.0, 2.0}));
        // The easing keeps the id it got in the source, 2, right after the item's 1.
        EXPECT_EQ(item->getEasing().getRefID(), 2);
        EXPECT_EQ(item->getTiming().getBegin().size(), 1u);
        EXPECT_TRUE(item->getTiming().getDuration().hasValue());
        EXPECT_EQ(static_cast<zkAnimationMotion const*>(item)->getPath().getNumOfPoints(), 2u);
    }
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);

    // An item without parts, assigned over one with them, leaves none behind.
    Read bare("<animation_motion/>");
    // Assignment has to clear parts as well as copy them, or the old easing and timing would
    // survive in an item that was given none.
    assigned = zkAnimationMotion(bare.settings, bare.counter, bare.element("animation_motion"));
    EXPECT_FALSE(assigned.hasEasing());
    EXPECT_FALSE(assigned.hasTiming());
}

// Setting a part is all or nothing: the new easing must be complete before it replaces the present
// one, so a failure leaves cubicout in place.
TEST(zkAnimationItem, APartThatFailsToBuildLeavesThePresentOne)
{
    Read read("<animation_color><animation_easing type=\"cubicout\"/></animation_color>");
    zkAnimationColor item(read.settings, read.counter, read.element("animation_color"));

    // "parameters" holding a text, not a list of reals: its getter refuses it.
    zkXMLValue parameters = zkMarkupValueTest::valueOf("1 2", false);
    parameters.evaluateString();
    zkXMLAttributes attributes;
    attributes.append(zkXMLConstants::kAttrConstParameters, zkString_v3("parameters"),
                      parameters);
    zkXMLNodeCounter nodes;
    zkXMLNode const broken(nodes, zkXMLElement::kAnimationEasing, zkString_v3("animation_easing"),
                           attributes);
    // The error reaches the caller of setEasing(), who can go on using the item.
    EXPECT_EQ(failureOf([&] { item.setEasing(broken); }).errorID,
              zkErrorConstants::kNullPointer);
    ASSERT_TRUE(item.hasEasing());
    EXPECT_EQ(item.getEasing().getType(), zkAnimationEasing::kCubicOut);

    zkXMLAttributes const none;
    // The item had no timing so far; an element without attributes is enough to give it one.
    item.setTiming(zkXMLNode(nodes, zkXMLElement::kAnimationTiming,
                             zkString_v3("animation_timing"), none));
    EXPECT_TRUE(item.hasTiming());
}

// The markup has an easing but no timing, so a single dump covers a part that is present and one
// that is absent.
TEST(zkAnimationItem, DumpNestsItsParts)
{
    Read read("<animation_attribute attribute_name=\"x\"><animation_easing/></animation_attribute>");
    zkAnimationAttribute const item(read.settings, read.counter,
                                    read.element("animation_attribute"));
    std::string const text = item.serialize(2, 3, -1, 0, "").getStringSTL();
    for (char const* name : {"mAttributeName", "kNumOfKeyTimesMax", "mKeyTimes", "kEasingNames",
                             "ZK_NULL_PTR"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}
