/*
 * Checks the three text objects that are not plain texts: flows, texts along a path and texts in a
 * shape. They differ in how they take loose text: a flow drops it, a path gathers all of it in one
 * block, and a shape starts a new block wherever a block or table comes between. Each test builds
 * objects from the elements of one drawing by index, then reads their parts or sends them through
 * an output task to a TextRecorder. The copy tests destroy the source first, then check parents
 * and contents of what is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkObjTextBlock.h"
#include "zkObjTextBox.h"
#include "zkObjTextFlow.h"
#include "zkObjTextPath.h"
#include "zkObjTextShape.h"
#include "zkObjGroup.h"
#include "zkTextTruncation.h"

#include "../../../zkRecordingDeviceSupport.h"
#include "../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Calls;
using zkObjectTest::Drawing;
using zkTextTest::contentOf;
using zkTextTest::dumpOf;
using zkTextTest::firstFamilyOf;

namespace {

// A device that writes down the content of the flows and shapes it is asked to draw, and
// whether a text along a path has a block.
class TextRecorder : public zkObjectTest::RecordingDevice {
public:
    using RecordingDevice::drawText;
    // The using declaration above keeps the base overload for zkObjText visible, which the
    // overrides here would otherwise hide. Only the elements are written down, so the boxes of a
    // flow do not show in the recorded call.
    void drawText(zkObjTextFlow const* flow) override
    {
        calls.push_back("flow " + contentOf(flow->getElements()));
    }
    // A path has at most one block and no element list, so the record says whether the block is
    // there and leaves its content to the tests.
    void drawText(zkObjTextPath const* path) override
    {
        calls.push_back(path->hasBlock() ? "path with a block" : "path");
    }
    void drawText(zkObjTextShape const* shape) override
    {
        calls.push_back("shape " + contentOf(shape->getElements()));
    }
};

// Gives each object a new recorder, so the calls returned come from this one output and can be
// compared as a whole.
template <class Text>
Calls drawnOf(Text const& text)
{
    TextRecorder device;
    zkTaskObjOutput task(device, zkDictionary());
    text.output(task);
    return device.calls;
}

// An absent truncation has two signs: hasTruncation() is false, and the getter fails with a null
// pointer error that names it.
template <class Text>
void expectNoTruncation(Text const& text)
{
    EXPECT_FALSE(text.hasTruncation());
    auto const thrown = failureOf([&] { text.getTruncation(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getTruncation");
}

} // namespace

TEST(zkObjTextFlow, BoxesAndElementsEachInDocumentOrder)
{
    Drawing drawing("<group/><text_flow><text_box/>"
                    "<text_block>a</text_block><text_box x='5' width='50%' align_x='right'/>"
                    "loose<text_span>span</text_span><text_table>t</text_table>"
                    "<text_box height='20' align_y='bottom'/></text_flow>");
    // Boxes take the reference size of the flow, which takes its parent's.
    auto const group = drawing.build<zkObjGroup>(0);
    // The sizes expected below follow from 200 by 100: a box without attributes fills it, and
    // width='50%' gives 100, while x='5' and height='20' are taken as they are.
    group->setRefSize(zkSize2D(200, 100));
    zkObjTextFlow const flow(group.get(), zkObjectTest::settings(), drawing.counter,
                             drawing.element(1));
    EXPECT_EQ(flow.getClassID(), zkObj_ABC::kTextFlow);
    // The loose text and the text_span stand directly in the flow and leave no trace here; the
    // same children in a shape or a plain text would make a block.
    EXPECT_EQ(contentOf(flow.getElements()), "block(a)table(t)") << "no anonymous block";
    // Boxes go into a list of their own, so the blocks and tables between them do not affect their
    // indices.
    ASSERT_EQ(flow.getBoxes().size(), 3u);
    zkObjTextBox const& plain = flow.getBoxes()[0];
    EXPECT_EQ(plain.getClassID(), zkObj_ABC::kTextBox);
    EXPECT_EQ(plain.getX(), 0.0);
    EXPECT_EQ(plain.getY(), 0.0);
    EXPECT_DOUBLE_EQ(plain.getWidth(), 200.0);
    EXPECT_DOUBLE_EQ(plain.getHeight(), 100.0);
    EXPECT_EQ(plain.getAlignX(), zkAlignment2D::kLeft);
    EXPECT_EQ(plain.getAlignY(), zkAlignment2D::kTop);
    EXPECT_DOUBLE_EQ(flow.getBoxes()[1].getX(), 5.0);
    EXPECT_DOUBLE_EQ(flow.getBoxes()[1].getWidth(), 100.0);
    EXPECT_EQ(flow.getBoxes()[1].getAlignX(), zkAlignment2D::kRight);
    EXPECT_DOUBLE_EQ(flow.getBoxes()[2].getHeight(), 20.0);
    EXPECT_EQ(flow.getBoxes()[2].getAlignY(), zkAlignment2D::kBottom);
    EXPECT_TRUE(plain.getBounds().isEmpty());
    EXPECT_TRUE(zkObjectTest::outputOf(plain).empty());
    expectNoTruncation(flow);
    EXPECT_TRUE(flow.getBounds().isEmpty());
    EXPECT_EQ(drawnOf(flow), (Calls{"flow block(a)table(t)"}));
}

TEST(zkObjTextFlow, CopiesOwnTheirBoxesElementsAndTruncation)
{
    Drawing drawing("<text_flow><text_box/><text_block>Hello</text_block>"
                    "<text_truncation/></text_flow><text_flow/>");
    auto source = drawing.build<zkObjTextFlow>(0);
    zkObjTextFlow const copy(*source);
    // Element 1 is an empty flow, so the box, the block and the truncation found in it later can
    // only come from the assignment.
    auto assigned = drawing.build<zkObjTextFlow>(1);
    *assigned = *source;
    source.reset();
    for (zkObjTextFlow const* flow : {&copy, static_cast<zkObjTextFlow const*>(assigned.get())}) {
        EXPECT_TRUE(flow->hasTruncation());
        ASSERT_EQ(flow->getBoxes().size(), 1u);
        EXPECT_EQ(flow->getBoxes()[0].getParent(), flow);
        EXPECT_EQ(flow->getElements()[0]->getParent(), flow);
        // The cast holds because the only element in this markup is a text_block.
        auto const& block = static_cast<zkObjTextBlock const&>(*flow->getElements()[0]);
        EXPECT_GT(block.getSpans()[0].getStringWidth(), 0.0);
    }
    // Cloned from a copy whose own source is already destroyed, so this is a copy of a copy.
    std::unique_ptr<zkObjTextFlow> const clone(copy.clone());
    EXPECT_EQ(clone->getBoxes()[0].getParent(), clone.get());
    EXPECT_EQ(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
}

TEST(zkObjTextPath, ThePathIndentAndTruncation)
{
    Drawing drawing("<text_path/><text_path data='M 0 0 L 100 0 L 100 50' indent='50%'>"
                    "<text_truncation position='head'/></text_path><text_path indent='12'/>");
    auto const empty = drawing.build<zkObjTextPath>(0);
    EXPECT_EQ(empty->getClassID(), zkObj_ABC::kTextPath);
    EXPECT_TRUE(empty->getPath().isEmpty());
    EXPECT_EQ(empty->getPath().getFillRule(), zkPath2D::kFillRuleNonZero);
    EXPECT_FALSE(empty->hasBlock());
    // Unlike getTruncation(), which fails when there is nothing to return, getBlock() answers with
    // null, so callers have to test the pointer or ask hasBlock() first.
    EXPECT_EQ(empty->getBlock(), nullptr);
    expectNoTruncation(*empty);
    EXPECT_EQ(drawnOf(*empty), (Calls{"path"}));

    auto const along = drawing.build<zkObjTextPath>(1);
    // The points (0,0), (100,0) and (100,50) span a rectangle 100 wide and 50 high.
    EXPECT_EQ(along->getPath().getBounds(), zkRect2D(0, 0, 100, 50));
    EXPECT_EQ(along->getTruncation()->getPosition(), zkTextTruncation::kPositionHead);
    auto const points = drawing.build<zkObjTextPath>(2);
    // Both paths get the same reference size, so the reference length read from one also holds for
    // the other.
    for (zkObjTextPath* path : {along.get(), points.get()})
        path->setRefSize(zkSize2D(300, 400));
    // The percentage is compared with getRefLength() and not with a fixed number, so this check
    // does not depend on how that length is derived from 300 by 400.
    EXPECT_DOUBLE_EQ(along->getIndent(), 0.5 * points->getRefLength());
    EXPECT_DOUBLE_EQ(points->getIndent(), 12.0);
    // The bounds stay empty even though the path itself has an extent of 100 by 50.
    EXPECT_TRUE(along->getBounds().isEmpty());
}

TEST(zkObjTextPath, TextGathersInOneBlockWithThePathsFontAndAlignment)
{
    Drawing drawing("<text_path font='Courier' size='14' align='right'>a<text_span size='8'>"
                    "b</text_span><fill><solid_color color='red'/></fill><text_span>c</text_span>"
                    "</text_path><text_path>plain</text_path>");
    auto const path = drawing.build<zkObjTextPath>(0);
    ASSERT_TRUE(path->hasBlock());
    zkObjTextBlock const& block = *path->getBlock();
    EXPECT_EQ(block.getParent(), path.get());
    // The const_cast is needed because contentOf takes pointers to non-const elements; it only
    // reads them. The fill between b and c neither splits the block nor adds a span.
    EXPECT_EQ(contentOf({const_cast<zkObjTextBlock*>(&block)}), "block(a|b|c)");
    EXPECT_EQ(block.getAlign(), zkAlignment2D::kRight);
    EXPECT_EQ(firstFamilyOf(block.getSpans()[0].getFontFamily()), "Courier");
    // Span 0 is loose text and takes size 14 from the path, while span 1 sets its own size of 8.
    EXPECT_DOUBLE_EQ(block.getSpans()[0].getFontSize().getSize(), 14.0);
    EXPECT_DOUBLE_EQ(block.getSpans()[1].getFontSize().getSize(), 8.0);
    // The fill belongs to the path, not to the block that gathers the text around it.
    EXPECT_TRUE(path->hasFill());
    EXPECT_EQ(drawnOf(*path), (Calls{"path with a block"}));

    auto const plain = drawing.build<zkObjTextPath>(1);
    zkSettingsText const& defaults = zkObjectTest::settings().getTextSettings();
    // Without attributes on the path, its block falls back to left alignment and to the size in
    // the text settings.
    EXPECT_EQ(plain->getBlock()->getAlign(), zkAlignment2D::kLeft);
    EXPECT_DOUBLE_EQ(plain->getBlock()->getSpans()[0].getFontSize().getSize(),
                     defaults.getSize());
}

TEST(zkObjTextPath, CopiesOwnTheirBlockAndTruncation)
{
    Drawing drawing("<text_path font='Courier'>Hello<text_truncation/></text_path>");
    auto source = drawing.build<zkObjTextPath>(0);
    zkObjTextPath copy(*source);
    source.reset();
    ASSERT_TRUE(copy.hasBlock());
    EXPECT_TRUE(copy.hasTruncation());
    EXPECT_EQ(copy.getBlock()->getParent(), &copy);
    EXPECT_EQ(firstFamilyOf(copy.getBlock()->getSpans()[0].getFontFamily()), "Courier");
    EXPECT_GT(copy.getBlock()->getSpans()[0].getStringWidth(), 0.0);
    std::string const before = dumpOf(copy);
    // The alias makes both sides of the assignment the same object. An operator that dropped its
    // block before copying would lose the text, and the dump would change.
    zkObjTextPath const& same = copy;
    copy = same;
    EXPECT_EQ(dumpOf(copy), before);
    EXPECT_EQ(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
}

TEST(zkObjTextShape, ElementsInDocumentOrderLooseTextGathered)
{
    Drawing drawing("<text_shape data='M 0 0 L 10 0 L 10 10 Z'><text_block>a</text_block>"
                    "<text_table>b</text_table><text_block>c</text_block>"
                    "<text_truncation/></text_shape>"
                    "<text_shape>x<text_span>y</text_span><text_block>z</text_block>w"
                    "</text_shape><text_shape/>");
    auto const shape = drawing.build<zkObjTextShape>(0);
    EXPECT_EQ(shape->getClassID(), zkObj_ABC::kTextShape);
    EXPECT_EQ(shape->getPath().getBounds(), zkRect2D(0, 0, 10, 10));
    EXPECT_TRUE(shape->hasTruncation());
    // Tables and blocks share one list, so the table keeps its place between the two blocks.
    EXPECT_EQ(drawnOf(*shape), (Calls{"shape block(a)table(b)block(c)"}));
    // x and the span y are neighbours and form one block; the text_block z ends it, so w has to
    // start another. That makes three blocks in all.
    EXPECT_EQ(contentOf(drawing.build<zkObjTextShape>(1)->getElements()),
              "block(x|y)block(z)block(w)");
    auto const empty = drawing.build<zkObjTextShape>(2);
    EXPECT_TRUE(empty->getElements().empty());
    EXPECT_TRUE(empty->getPath().isEmpty());
    EXPECT_EQ(empty->getPath().getFillRule(), zkPath2D::kFillRuleNonZero);
    expectNoTruncation(*empty);
    EXPECT_TRUE(empty->getBounds().isEmpty());
}

TEST(zkObjTextShape, CopiesOwnTheirElements)
{
    Drawing drawing("<text_shape><text_block>Hello</text_block><text_table>t</text_table>"
                    "</text_shape><text_shape/>");
    auto source = drawing.build<zkObjTextShape>(0);
    zkObjTextShape const copy(*source);
    // The target is the empty second shape, so everything found in it has come through the
    // assignment.
    auto assigned = drawing.build<zkObjTextShape>(1);
    *assigned = *source;
    source.reset();
    for (zkObjTextShape const* shape :
         {&copy, static_cast<zkObjTextShape const*>(assigned.get())}) {
        EXPECT_EQ(contentOf(shape->getElements()), "block(Hello)table(t)");
        for (zkObjTextElement_ABC const* element : shape->getElements())
            EXPECT_EQ(element->getParent(), shape);
        auto const& block = static_cast<zkObjTextBlock const&>(*shape->getElements()[0]);
        EXPECT_GT(block.getSpans()[0].getStringWidth(), 0.0);
    }
    // Assigning a shape to itself must leave its elements in place; clearing the list before
    // reading it would empty both sides.
    zkObjTextShape& same = *assigned;
    *assigned = same;
    EXPECT_EQ(contentOf(assigned->getElements()), "block(Hello)table(t)");
    EXPECT_EQ(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
}
