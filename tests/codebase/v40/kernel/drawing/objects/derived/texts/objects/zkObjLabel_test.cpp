/*
 * Checks how a label takes a text block, a truncation and a background from its child elements,
 * and how its getters answer when those parts are absent. LabelMarkup parses the children inside a
 * drawing, moves them under a node of its own and builds labels from that node, so it stays in
 * scope while its labels are used. The copy test destroys the source before it looks at the
 * copies, so that parts still shared with the source would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "zkErrorConstants.h"
#include "zkObjBackground.h"
#include "zkObjLabel.h"
#include "zkObjTextBlock.h"
#include "zkTextTruncation.h"
#include "zkXMLAttributes.h"
#include "zkXMLElement.h"

#include "../../../zkRecordingDeviceSupport.h"
#include "../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;
using zkTextTest::dumpOf;

namespace {

// The reader admits "label" in no element; its children stand in a tooltip label, from
// which a label element is made with them.
struct LabelMarkup {
    explicit LabelMarkup(std::string const& children)
        : drawing("<rect><tooltips><tooltip_label>" + children +
                  "</tooltip_label></tooltips></rect>"),
          node(nodes, zkXMLElement::kLabel, zkString_v3("label"), zkXMLAttributes())
    {
        // Goes down from the rect, element 0 of the drawing, through tooltips to tooltip_label,
        // whose children are the ones wanted.
        zkXMLNode const& label = drawing.element(0).getChildNode(0).getChildNode(0);
        for (unsigned long i = 0; i < label.getNumOfChildNodes(); ++i)
            node.appendChildNode(label.getChildNode(i));
    }

    std::unique_ptr<zkObjLabel> build()
    {
        return std::make_unique<zkObjLabel>(nullptr, zkObjectTest::settings(), drawing.counter,
                                            node);
    }

    Drawing drawing;
    // The counter comes before the node because members are initialised in the order of
    // declaration and the node's constructor takes the counter.
    zkXMLNodeCounter nodes;
    zkXMLNode node;
};

} // namespace

TEST(zkObjLabel, HoldsItsThreePartsAndDrawsNothing)
{
    LabelMarkup markup("<text_block font='Courier'>Hi</text_block>"
                       "<text_truncation position='head'/><background rounding='3'/>");
    auto const label = markup.build();
    EXPECT_EQ(label->getClassID(), zkObj_ABC::kLabel);
    ASSERT_TRUE(label->hasText());
    ASSERT_TRUE(label->hasTruncation());
    ASSERT_TRUE(label->hasBackground());
    EXPECT_EQ(label->getText()->getSpans()[0].getText().getStringSTL(), "Hi");
    EXPECT_EQ(label->getText()->getParent(), label.get());
    EXPECT_EQ(label->getTruncation()->getPosition(), zkTextTruncation::kPositionHead);
    EXPECT_TRUE(label->getBackground()->hasRoundings());
    EXPECT_TRUE(label->getBounds().isEmpty());
    EXPECT_TRUE(zkObjectTest::outputOf(*label).empty());
}

TEST(zkObjLabel, WithoutChildrenEveryPartIsMissing)
{
    LabelMarkup markup("");
    auto const label = markup.build();
    EXPECT_FALSE(label->hasText());
    EXPECT_FALSE(label->hasTruncation());
    EXPECT_FALSE(label->hasBackground());
    // The string is used twice: as the message of a failed check and as the function name the
    // error must carry.
    for (auto const& [getter, call] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"getText", [&] { label->getText(); }},
             {"getTruncation", [&] { label->getTruncation(); }},
             {"getBackground", [&] { label->getBackground(); }}}) {
        auto const thrown = failureOf(call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer) << getter;
        EXPECT_EQ(thrown.function, getter);
    }
    EXPECT_EQ(label->serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
    EXPECT_NE(dumpOf(*label).find("mFrame: \"ZK_NULL_PTR\""), std::string::npos);
}

TEST(zkObjLabel, CopiesOwnTheirPartsParentedToTheCopy)
{
    LabelMarkup markup("<text_block font='Courier'>Hello</text_block><background/>");
    auto source = markup.build();
    zkObjLabel const copy(*source);
    // The target starts with a truncation and without text, so the assignment has to remove a part
    // as well as add two.
    LabelMarkup bare("<text_truncation/>");
    auto assigned = bare.build();
    *assigned = *source;
    source.reset();
    // Both entries need the same pointer type for the list to be deduced, hence the cast of the
    // non-const pointer.
    for (zkObjLabel const* label : {&copy, static_cast<zkObjLabel const*>(assigned.get())}) {
        ASSERT_TRUE(label->hasText());
        EXPECT_FALSE(label->hasTruncation());
        EXPECT_EQ(label->getText()->getParent(), label);
        EXPECT_EQ(label->getBackground()->getParent(), label);
        EXPECT_GT(label->getText()->getSpans()[0].getStringWidth(), 0.0);
    }
    LabelMarkup plain("<text_block>x</text_block>");
    // The label that is cloned is a temporary, gone at the end of this statement, so the checks
    // below read a clone that has outlived its source.
    std::unique_ptr<zkObjLabel> const clone(plain.build()->clone());
    EXPECT_FALSE(clone->hasBackground());
    EXPECT_TRUE(clone->hasText());
}
