/*
 * Checks how a basic animation is read from its markup element, what it holds when attributes are
 * missing, and how it is copied. Most tests wrap the attributes in a small document, parse it into
 * a tree and build the animation from the node found there. One test assembles the node by hand to
 * pass an attribute that the reader does not admit. Each animation takes a reference id from the
 * object counter it is given, so the tests use a fresh counter wherever the expected id is 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkAnimationBasic.h"
#include "zkAnimationTestSupport.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

using namespace zkGRAPH;
using zkAnimationTest::documentOf;
using zkAnimationTest::elementAt;
using zkAnimationTest::texts;
using zkMarkupValueTest::failureOf;

namespace {

// The attributes follow the element name directly, so they must be empty or begin with a space.
zkXMLTree basicDocument(std::string const& attributes)
{
    return documentOf("<animation><animation_basic" + attributes + "/></animation>");
}

// The node belongs to the tree, which must outlive the returned reference.
zkXMLNode const& basicOf(zkXMLTree const& tree)
{
    return elementAt(tree, "animation/animation_basic");
}

// Adds an overload for clock values to the texts() taken from the test support, so the tests can
// compare either kind of list as strings.
std::vector<std::string> texts(std::vector<zkClockValue> const& values)
{
    std::vector<std::string> result;
    for (zkClockValue const& value : values)
        result.push_back(value.toString().getStringSTL());
    return result;
}

// Makes a list of numbered items joined by semicolons: ("b", 3) gives "b0;b1;b2". A width pads
// each shorter item with x, so ("b", 1, 5) gives "b0xxx"; the default of 0 pads nothing.
std::string numbered(char const* stem, int count, std::size_t width = 0)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        std::string item = stem + std::to_string(i);
        // The subtraction below is unsigned and would wrap around for an item already longer than
        // the width.
        if (item.size() < width)
            item += std::string(width - item.size(), 'x');
        result += (i ? ";" : "") + item;
    }
    return result;
}

} // namespace

TEST(zkAnimationBasic, WithoutAttributesThePresetDefaults)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = basicDocument("");
    zkAnimationBasic const basic(settings, counter, basicOf(tree));
    EXPECT_EQ(basic.getClassID(), zkAnimation_ABC::kBasic);
    EXPECT_TRUE(basic.getMove().useConstant());
    EXPECT_EQ(basic.getMove().getConstant(), zkAnimationBasic::kMoveAuto);
    EXPECT_EQ(basic.getRotation().getAngle(), 0.0);
    EXPECT_FALSE(basic.getRotation().getIsAutomatic());
    EXPECT_FALSE(basic.getDoScale());
    // Fading is the one effect that is on by default; scaling and rotation have to be asked for.
    EXPECT_TRUE(basic.getDoFade());
    EXPECT_EQ(basic.getEasing(), zkAnimationBasic::kEasingLinear);
    EXPECT_EQ(basic.getDuration().getValue().getStringSTL(), "1");
    EXPECT_TRUE(basic.getBegin().empty());
    EXPECT_TRUE(basic.getDelays().empty());
    EXPECT_TRUE(basic.getIsEnabled());
    EXPECT_EQ(basic.getRefID(), 1);
    // Without an id attribute the name is made from the element name and the reference id, here
    // the first of a new counter.
    EXPECT_EQ(basic.getID().getStringSTL(), "_animation_basic-1");
}

TEST(zkAnimationBasic, MovesAndEasingsByName)
{
    struct Case {
        char const* attributes;
        long move;
        long easing;
    };
    // The mixed-case "objectCenter" shows that names are matched without regard to case.
    Case const cases[] = {
        {" move=\"fan\" easing=\"bounce\"", zkAnimationBasic::kMoveFan,
         zkAnimationBasic::kEasingBounce},
        {" move=\"objectCenter\" easing=\"elastic\"", zkAnimationBasic::kMoveObjectCenter,
         zkAnimationBasic::kEasingElastic},
        {" move=\"viewbottomright\" easing=\"circular\"", zkAnimationBasic::kMoveViewBottomRight,
         zkAnimationBasic::kEasingCircular},
        {" move=\"viewleft\" easing=\"quadratic\"", zkAnimationBasic::kMoveViewLeft,
         zkAnimationBasic::kEasingQuadratic},
    };
    for (Case const& c : cases) {
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = basicDocument(c.attributes);
        zkAnimationBasic const basic(settings, counter, basicOf(tree));
        EXPECT_EQ(basic.getMove().getConstant(), c.move) << c.attributes;
        EXPECT_EQ(basic.getEasing(), c.easing) << c.attributes;
    }
    // The table of names is indexed by the move constants, so both must keep the same order. These
    // two entries would show a shift between them.
    EXPECT_EQ(std::string(zkAnimationBasic::kMoveNames[zkAnimationBasic::kMoveObjectBottomRight]),
              "objectbottomright");
    EXPECT_EQ(std::string(zkAnimationBasic::kMoveNames[zkAnimationBasic::kMoveViewLeft]),
              "viewleft");
}

TEST(zkAnimationBasic, ReadsEveryAttribute)
{
    zkSettings const settings;
    zkObjectCounter counter;
    // Each attribute differs from its default, so one that was skipped in reading would be
    // noticed.
    zkXMLTree const tree = basicDocument(
        " id=\"intro\" rotate=\"auto\" scaling=\"true\" fading=\"false\" duration=\"2.5s\""
        " begin=\"click;load\" delays=\"2s;-1s;-0.5s\"");
    zkAnimationBasic const basic(settings, counter, basicOf(tree));
    // A given id replaces the generated one.
    EXPECT_EQ(basic.getID().getStringSTL(), "intro");
    EXPECT_TRUE(basic.getRotation().getIsAutomatic());
    EXPECT_TRUE(basic.getDoScale());
    EXPECT_FALSE(basic.getDoFade());
    EXPECT_EQ(basic.getDuration().getValue().getStringSTL(), "2.5s");
    EXPECT_EQ(texts(basic.getBegin()), (std::vector<std::string>{"click", "load"}));
    // Negative delays are kept, in the order written.
    EXPECT_EQ(texts(basic.getDelays()), (std::vector<std::string>{"2s", "-1s", "-0.5s"}));
}

TEST(zkAnimationBasic, BeginTextsAtAndBeyondTheirLimits)
{
    struct Case {
        std::string begin;
        bool isRead;
    };
    // Two limits are tried at their edge: 100 items in the list and 100 characters in an item. The
    // 100 short items make 389 characters together, so the length limit holds for the single item
    // and not for the whole text.
    Case const cases[] = {
        {numbered("b", 100), true},
        {numbered("b", 1, 100), true},
        {numbered("b", 101), false},
        {numbered("b", 1, 101), false},
    };
    for (Case const& c : cases) {
        // The texts are long, so the trace shows their first 20 characters and the full size.
        SCOPED_TRACE(c.begin.substr(0, 20) + "... " + std::to_string(c.begin.size()));
        zkSettings const settings;
        zkObjectCounter counter;
        // Parsing and construction both run inside the call, so a refusal by either one is caught.
        // An error id of 0 stands for no failure.
        auto const failure = failureOf([&] {
            zkXMLTree const tree = basicDocument(" begin=\"" + c.begin + "\"");
            zkAnimationBasic const basic(settings, counter, basicOf(tree));
            // Joining the texts again shows that no item was lost or cut. This check is reached
            // only when the text was accepted.
            std::string joined;
            for (std::string const& text : texts(basic.getBegin()))
                joined += (joined.empty() ? "" : ";") + text;
            EXPECT_EQ(joined, c.begin);
        });
        EXPECT_EQ(failure.errorID == 0, c.isRead) << failure.errorID;
    }
}

// The reader admits no "enabled" on this element; the base reads one when it is there.
TEST(zkAnimationBasic, EnabledSwitchChangesNothingElse)
{
    // The value is evaluated as a bool before it goes into the attribute list, since no reader
    // does that for a node made by hand.
    zkXMLValue enabled = zkMarkupValueTest::valueOf("false", false);
    enabled.evaluateBoolValue(true);
    zkXMLAttributes attributes;
    attributes.append(zkXMLConstants::kAttrConstEnabled, zkString_v3("enabled"), enabled);
    zkXMLNodeCounter nodes;
    zkXMLNode const node(nodes, zkXMLElement::kAnimationBasic, zkString_v3("animation_basic"),
                         attributes);
    zkSettings const settings;
    zkObjectCounter counter;
    zkAnimationBasic const basic(settings, counter, node);
    EXPECT_FALSE(basic.getIsEnabled());
    EXPECT_TRUE(basic.getDoFade());
    // With no easing attribute the default applies, just as it does for an enabled animation.
    EXPECT_EQ(basic.getEasing(), zkAnimationBasic::kEasingDefault);
}

TEST(zkAnimationBasic, CopiesOwnTheirValues)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = basicDocument(" id=\"b\" move=\"outside\" rotate=\"auto\""
                                         " duration=\"3s\" begin=\"x;y\" delays=\"1s\"");
    // The source is held by pointer so that it can be destroyed before its copies are examined.
    auto source = std::make_unique<zkAnimationBasic>(settings, counter, basicOf(tree));
    // Cloning through the base class must still give a basic animation, which the class id check
    // below confirms.
    std::unique_ptr<zkAnimation_ABC> const cloned(
        static_cast<zkAnimation_ABC const&>(*source).clone());
    zkObjectCounter otherCounter;
    // The temporary document lives until the end of this declaration, long enough for the
    // constructor to read its node.
    zkAnimationBasic assigned(settings, otherCounter, basicOf(basicDocument("")));
    assigned = *source;
    // From here on, a copy that shared the source's data would be reading freed memory.
    source.reset();

    // Cloning copies the reference id and draws no new one, so the counter still stands at 1.
    EXPECT_EQ(counter.getRefID(), 1);
    for (zkAnimation_ABC const* animation :
         std::vector<zkAnimation_ABC const*>{cloned.get(), &assigned}) {
        // Must stop the test on failure, because the cast below relies on the class id.
        ASSERT_EQ(animation->getClassID(), zkAnimation_ABC::kBasic);
        auto const& basic = static_cast<zkAnimationBasic const&>(*animation);
        EXPECT_EQ(basic.getRefID(), 1);
        EXPECT_EQ(basic.getID().getStringSTL(), "b");
        EXPECT_EQ(basic.getMove().getConstant(), zkAnimationBasic::kMoveOutside);
        EXPECT_TRUE(basic.getRotation().getIsAutomatic());
        EXPECT_EQ(basic.getDuration().getValue().getStringSTL(), "3s");
        EXPECT_EQ(texts(basic.getBegin()), (std::vector<std::string>{"x", "y"}));
        EXPECT_EQ(texts(basic.getDelays()), (std::vector<std::string>{"1s"}));
    }
    // Assignment takes over the values, but the target stays with the counter it was built with.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    // The dump has to show the static name table as well as the member values.
    std::string const text = assigned.serialize(2, 3, -1, 0, "").getStringSTL();
    for (char const* name : {"kMoveNames", "viewbottomright", "mDelays", "mIsEnabled"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}
