/*
 * Checks the tooltips part of a drawing object and its labels: what is read from markup, what an
 * absent part does, and who is whose parent. A Carrier parses a rectangle with a tooltips element
 * and builds it, and the tests reach the part through that rectangle. Labels, backgrounds, text
 * blocks and spans point back at their holder, so those pointers have to stay right when labels
 * are added, copied or assigned. The helper expectOwnParents walks that tree and is used wherever
 * the pointers could go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkModifierKeys.h"
#include "zkObjBackground.h"
#include "zkObjRect2D.h"
#include "zkObjTextBlock.h"
#include "zkObjTooltipLabel.h"
#include "zkObjTooltips.h"
#include "zkSerialize.h"
#include "zkTooltipAnchor.h"

#include "../objects/zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;

namespace {

// A rectangle carrying the given tooltips element, built as every drawing object reads its
// parts.
struct Carrier {
    // The extra content is placed before the tooltips inside the rectangle. The initialisers run
    // in the order of the member declarations, so drawing has to stay declared ahead of rect,
    // which is built from it.
    explicit Carrier(std::string const& tooltips, std::string const& rectContent = "")
        : drawing("<rect width='10' height='10'>" + rectContent + tooltips + "</rect>"),
          rect(drawing.build<zkObjRect2D>(0))
    {
    }
    zkObjTooltips const& tooltips() const { return rect->getTooltips(); }
    Drawing drawing;
    std::unique_ptr<zkObjRect2D> rect;
};

// Compares each parent pointer with the address of the actual holder, so a copy whose parts still
// point into the source fails. Optional parts that are absent are skipped, which is why tests that
// depend on one assert its presence themselves.
void expectOwnParents(zkObjTooltips const& tooltips)
{
    for (zkObjTooltipLabel const& label : tooltips.getLabels()) {
        EXPECT_EQ(label.getParent(), &tooltips);
        if (label.hasBackground()) {
            EXPECT_EQ(label.getBackground().getParent(), &label);
        }
        if (label.hasText()) {
            EXPECT_EQ(label.getText().getParent(), &label);
            for (zkObjTextSpan const& span : label.getText().getSpans())
                EXPECT_EQ(span.getParent(), &label.getText());
        }
    }
    if (tooltips.hasBackground()) {
        EXPECT_EQ(tooltips.getBackground().getParent(), &tooltips);
    }
}

} // namespace

// The part is built without a parent: it finds no fill of the object that carries it.
TEST(zkObjTooltips, LabelsInDocumentOrderUnderThePart)
{
    Carrier const carrier("<tooltips id='t'><tooltip_label id='a'/><tooltip_label id='b'/>"
                          "<tooltip_label id='c'/></tooltips>",
                          "<fill color='red'/>");
    ASSERT_TRUE(carrier.rect->hasTooltips());
    zkObjTooltips const& tooltips = carrier.tooltips();
    EXPECT_EQ(tooltips.getClassID(), 1900);
    EXPECT_EQ(tooltips.getID().getStringSTL(), "t");
    EXPECT_FALSE(tooltips.hasParent());
    // The rectangle has a red fill, but with no parent the part has nowhere to look it up.
    EXPECT_FALSE(tooltips.hasFill());
    EXPECT_TRUE(tooltips.getIsEnabled());
    EXPECT_TRUE(tooltips.hasTooltips());
    std::vector<std::string> ids;
    for (zkObjTooltipLabel const& label : tooltips.getLabels()) {
        EXPECT_EQ(label.getClassID(), 1901);
        ids.push_back(label.getID().getStringSTL());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    expectOwnParents(tooltips);
}

TEST(zkObjTooltips, AnchorAndBackgroundWithoutLabels)
{
    Carrier const carrier("<tooltips enabled='false'><tooltip_anchor position='mouse'/>"
                          "<background/></tooltips>");
    zkObjTooltips const& tooltips = carrier.tooltips();
    // hasTooltips on the part asks for labels: an anchor and a background alone don't count.
    EXPECT_FALSE(tooltips.hasTooltips());
    EXPECT_FALSE(tooltips.getIsEnabled());
    ASSERT_TRUE(tooltips.hasAnchor());
    EXPECT_EQ(tooltips.getAnchor().getPosition().getConstant(), zkTooltipAnchor::kPositionMouse);
    ASSERT_TRUE(tooltips.hasBackground());
    expectOwnParents(tooltips);
    // Switched off, the labels are built all the same.
    Carrier const off("<tooltips enabled='false'><tooltip_label/></tooltips>");
    EXPECT_TRUE(off.tooltips().hasTooltips());
}

TEST(zkObjTooltips, AbsentPartsAreRefusedByName)
{
    // One label without parts serves the label getters, and a rectangle without a tooltips element
    // serves the last case.
    Carrier const carrier("<tooltips><tooltip_label/></tooltips>");
    Carrier const bare("");
    zkObjTooltipLabel const& label = carrier.tooltips().getLabels().front();
    EXPECT_EQ(label.getDelay(), 0.0);
    EXPECT_EQ(label.getObjectStatus(), zkObjTooltipLabel::kObjectStatusAny);
    EXPECT_FALSE(label.hasModifierKeys());
    EXPECT_FALSE(label.hasTruncation());
    EXPECT_FALSE(label.hasText());
    EXPECT_FALSE(label.hasBackground());
    struct Case {
        char const* function;
        std::function<void()> call;
    };
    // Each call must fail with a null pointer error that names the getter itself. getBackground is
    // listed twice because the part and the label each have one.
    std::vector<Case> const cases{
        {"getAnchor", [&] { carrier.tooltips().getAnchor(); }},
        {"getBackground", [&] { carrier.tooltips().getBackground(); }},
        {"getModifierKeys", [&] { label.getModifierKeys(); }},
        {"getTruncation", [&] { label.getTruncation(); }},
        {"getText", [&] { label.getText(); }},
        {"getBackground", [&] { label.getBackground(); }},
        {"getTooltips", [&] { bare.rect->getTooltips(); }},
    };
    EXPECT_FALSE(bare.rect->hasTooltips());
    for (Case const& c : cases) {
        auto const failure = failureOf(c.call);
        EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer) << c.function;
        EXPECT_EQ(failure.function, c.function);
    }
}

// The status is read under the tooltip vocabulary's own id, and the modifier keys as the one
// key the reader yields for a name.
TEST(zkObjTooltipLabel, StatusDelayAndModifierKeysAsTheReaderYieldsThem)
{
    // The five labels line up with the five cases below by index. An absent status or delay is
    // expected as 0.
    Carrier const carrier(
        "<tooltips><tooltip_label object_status='selected' delay='2.5' modifier_keys='alt'/>"
        "<tooltip_label object_status='disabled' modifier_keys='shift'/>"
        "<tooltip_label modifier_keys='meta'/><tooltip_label modifier_keys='control'/>"
        "<tooltip_label modifier_keys=''/></tooltips>");
    struct Case {
        long status;
        double delay;
        bool shift, control, alt, meta;
    };
    std::vector<Case> const cases{
        {3, 2.5, false, false, true, false}, {1, 0, true, false, false, false},
        {0, 0, false, false, false, true},   {0, 0, false, true, false, false},
        {0, 0, false, false, false, false},
    };
    zkObjTooltips::zkLabels const& labels = carrier.tooltips().getLabels();
    // Fatal, because the loop indexes labels by the position of the case.
    ASSERT_EQ(labels.size(), cases.size());
    for (unsigned long i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i].getObjectStatus(), cases[i].status);
        EXPECT_EQ(labels[i].getDelay(), cases[i].delay);
        // Each of these labels carries the modifier_keys attribute and so has a keys object; a
        // label without the attribute has none.
        ASSERT_TRUE(labels[i].hasModifierKeys());
        zkModifierKeys const& keys = labels[i].getModifierKeys();
        EXPECT_EQ(keys.isShift(), cases[i].shift);
        EXPECT_EQ(keys.isControl(), cases[i].control);
        EXPECT_EQ(keys.isAlt(), cases[i].alt);
        EXPECT_EQ(keys.isMeta(), cases[i].meta);
    }
}

TEST(zkObjTooltipLabel, ADelayOutsideItsRangeIsTheReadersBusiness)
{
    std::string const document =
        "<drawing><rect><tooltips><tooltip_label delay='12'/></tooltips></rect></drawing>";
    // Parsing alone throws for the delay of 12; no label has been built yet.
    auto const refused = failureOf([&] { zkMarkupTest::treeOf(document); });
    EXPECT_EQ(refused.errorID, zkErrorConstants::kIndexOutOfRange);
    // The second argument makes the reader carry on instead of throwing, and the label then sees a
    // delay already brought down to the upper limit: 12 becomes 10.
    zkXMLTree const tree = zkMarkupTest::treeOf(document, true);
    zkObjectCounter counter;
    zkXMLNode const& node = zkMarkupTest::elementFrom(tree, "drawing/rect/tooltips/tooltip_label");
    // The label is built straight from its node without a parent. The node belongs to tree, so
    // tree has to be alive here.
    zkObjTooltipLabel const label(nullptr, zkObjectTest::settings(), counter, node);
    EXPECT_EQ(label.getDelay(), 10.0);
}

TEST(zkObjTooltipLabel, TextTruncationAndBackgroundBelongToTheLabel)
{
    Carrier const carrier("<tooltips><tooltip_label><text_block align='right'>"
                          "Hello world</text_block><text_truncation/>"
                          "<background/></tooltip_label></tooltips>");
    zkObjTooltipLabel const& label = carrier.tooltips().getLabels().front();
    EXPECT_TRUE(label.hasTruncation());
    ASSERT_TRUE(label.hasBackground());
    EXPECT_EQ(label.getBackground().getParent(), &label);
    ASSERT_TRUE(label.hasText());
    zkObjTextBlock const& text = label.getText();
    EXPECT_EQ(text.getParent(), &label);
    EXPECT_EQ(text.getAlign(), zkAlignment2D::kRight);
    // Plain text inside the block becomes a single span; the check is fatal because the span is
    // indexed next.
    ASSERT_EQ(text.getSpans().size(), 1u);
    EXPECT_EQ(text.getSpans()[0].getText().getStringSTL(), "Hello world");
}

// Adding labels never moves those already held, so their parts keep a valid parent.
TEST(zkObjTooltips, LabelsStayInPlaceAsMoreAreAdded)
{
    // Forty labels are enough to make a contiguous container move its elements several times while
    // growing. Each label has a background whose parent is the label's address, so a single move
    // without reparenting would show in expectOwnParents.
    std::string labels;
    for (int i = 0; i < 40; ++i)
        labels += "<tooltip_label><background/></tooltip_label>";
    Carrier const carrier("<tooltips>" + labels + "</tooltips>");
    EXPECT_EQ(carrier.tooltips().getLabels().size(), 40u);
    expectOwnParents(carrier.tooltips());
}

// Copies of the part, and of the object that carries it, hold their own labels, anchor and
// backgrounds, each parented in the copy; the source can go first.
TEST(zkObjTooltips, CopiesHoldTheirOwnReparentedParts)
{
    std::string const element = "<tooltips><tooltip_label id='a'><background/>"
                                "<text_block>tip</text_block></tooltip_label>"
                                "<tooltip_label id='b' delay='1'/><tooltip_anchor/><background/>"
                                "</tooltips>";
    // The source lives on the heap so that its drawing, rectangle and tooltips can all be
    // destroyed before the copies are examined.
    auto source = std::make_unique<Carrier>(element);
    Carrier target("<tooltips><tooltip_label/></tooltips>");
    std::unique_ptr<zkObjTooltips> const cloned(source->tooltips().clone());
    std::unique_ptr<zkObjRect2D> const rectCopy(source->rect->clone());
    // The assigned part begins with the target's single label, so finding two labels later shows
    // the old one was replaced.
    zkObjTooltips assigned(target.tooltips());
    assigned = source->tooltips();
    // The address is only compared after the reset, never dereferenced. The copies were made while
    // this anchor was alive, so theirs must differ from it if they own their anchors.
    zkTooltipAnchor const* const sourceAnchor = &source->tooltips().getAnchor();
    source.reset();
    // Three routes to a copy are checked alike: clone of the part, clone of the rectangle that
    // carries it, and assignment.
    std::vector<zkObjTooltips const*> const copies{cloned.get(), &rectCopy->getTooltips(),
                                                   &assigned};
    for (zkObjTooltips const* copy : copies) {
        ASSERT_EQ(copy->getLabels().size(), 2u);
        EXPECT_EQ(copy->getLabels()[0].getID().getStringSTL(), "a");
        EXPECT_EQ(copy->getLabels()[1].getDelay(), 1.0);
        ASSERT_TRUE(copy->getLabels()[0].hasBackground());
        ASSERT_TRUE(copy->getLabels()[0].hasText());
        EXPECT_EQ(copy->getLabels()[0].getText().getSpans()[0].getText().getStringSTL(), "tip");
        EXPECT_NE(&copy->getAnchor(), sourceAnchor);
        expectOwnParents(*copy);
    }
    // Assigning the part to itself must leave both labels in place, with parents that still point
    // into it.
    zkObjTooltips& self = assigned;
    self = assigned;
    EXPECT_EQ(self.getLabels().size(), 2u);
    expectOwnParents(self);
}

TEST(zkObjTooltips, DumpsNestLabelsAndParts)
{
    Carrier const carrier("<tooltips><tooltip_label modifier_keys='alt'/></tooltips>");
    EXPECT_TRUE(carrier.tooltips()
                    .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                               0, 0, "")
                    .isEmpty());
    // The dump starts at the rectangle, so finding the label's entries shows that nesting goes
    // through mTooltips down to each label. Parts the label lacks must appear as a pointer type
    // with a null value.
    std::string const dump = carrier.rect
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item :
         {"mTooltips", "zkObjTooltips.cpp", "kIsEnabledDefault", "mIsEnabled",
          "zkObjTooltipLabel.cpp", "kObjectStatusNames", "mObjectStatus", "zkModifierKeys",
          "zkTextTruncation*", "zkObjTextBlock*", "zkTooltipAnchor*", "ZK_NULL_PTR"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
