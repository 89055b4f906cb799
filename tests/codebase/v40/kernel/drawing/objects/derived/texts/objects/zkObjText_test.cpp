/*
 * Checks the plain text object from markup to device: how children become blocks and tables, where
 * fonts and positions come from, how lines are broken and truncated, and how elements are stacked
 * into bounds. Tests of typesetting and frames put LoggedElement objects with fixed line heights
 * and sizes into a text through copyElements(), then read back what the text did to them, so the
 * results do not hang on real fonts. Tests of output run an output task on a ContentRecorder,
 * which keeps the content of each text among the view and shape calls. The last two start from
 * whole views, groups and drawings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkDrawing.h"
#include "zkLayer.h"
#include "zkObjGroup.h"
#include "zkObjText.h"
#include "zkObjTextBlock.h"
#include "zkObjTextTable.h"
#include "zkObjView2D.h"
#include "zkTextTruncation.h"

#include "../../../zkRecordingDeviceSupport.h"
#include "../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Calls;
using zkObjectTest::Drawing;
using zkObjectTest::outputOf;
using zkTextTest::dumpOf;

namespace {

using Elements = std::vector<zkObjTextElement_ABC*>;

// An element of given lines and size that writes down what is done to it.
class LoggedElement : public zkObjTextElement_ABC {
public:
    // Line heights and size are independent inputs: typesetting tests set the heights and leave
    // the size at its default, frame tests set the size and give no lines.
    LoggedElement(zkObjectCounter& counter, std::vector<double> lineHeights, zkSize2D size)
        : zkObjTextElement_ABC(nullptr, zkObjectTest::settings(), counter),
          mLineHeights(std::move(lineHeights)), mSize(size)
    {
    }
    // The implicit copy constructor keeps the heights, the size and whatever has been logged so
    // far, and the result is still a LoggedElement, as loggedAt() needs.
    LoggedElement* clone() const override { return new LoggedElement(*this); }
    // Poses as a text block without being a zkObjTextBlock. contentOf() casts by class ID, so it
    // must not be given a text that holds these elements.
    long getClassID() const override { return kTextBlock; }
    double getHeight() const override
    {
        double height = 0.0;
        for (double h : mLineHeights)
            height += h;
        return height;
    }
    // An index past the last line throws std::out_of_range, so a text asking for a line that does
    // not exist fails the test.
    double getLineHeightAt(unsigned long index) const override { return mLineHeights.at(index); }
    unsigned long getNumOfLines() const override { return mLineHeights.size(); }
    void attach(zkXMLNode const&) override {}
    // The width is cut to a whole number to keep the log short, so 100.0 is logged as "break
    // 100;". The lines themselves do not change.
    void breakLines(double width) override { log += "break " + std::to_string(int(width)) + ";"; }
    void truncateLineHead(unsigned long index, zkString_v3 const&) override
    {
        log += "head " + std::to_string(index) + ";";
    }
    void truncateLineTail(unsigned long index, zkString_v3 const&) override
    {
        log += "tail " + std::to_string(index) + ";";
    }
    // Only logs the call: the line count and heights stay as given, so later questions from the
    // text get the same answers as before.
    void removeAllLines() override { log += "remove;"; }
    // Ignores the width limit for the result but notes it, so a test can see which limit the text
    // passed. widths is mutable because this method is const.
    void calculateSize(zkSize2D& size, double maxWidth) const override
    {
        widths.push_back(maxWidth);
        size = mSize;
    }

    std::string log;
    mutable std::vector<double> widths;

private:
    std::vector<double> mLineHeights;
    zkSize2D mSize;
};

// Throws if the index is out of range or the element is of another class, so a wrong setup ends
// the test instead of reading a wrong object.
LoggedElement& loggedAt(zkObjText const& text, unsigned long index)
{
    return dynamic_cast<LoggedElement&>(*text.getElements().at(index));
}

std::string contentOf(zkObjText const& text)
{
    return zkTextTest::contentOf(text.getElements());
}

// A device that writes down the content of every text it is asked to draw.
class ContentRecorder : public zkObjectTest::RecordingDevice {
public:
    using RecordingDevice::drawText;
    // Only plain texts are recorded by content; flows, paths and shapes would still be written
    // down as "text" by the base class.
    void drawText(zkObjText const* text) override { calls.push_back(contentOf(*text)); }
};

} // namespace

TEST(zkObjText, ChildrenBecomeElementsInDocumentOrder)
{
    struct Case {
        char const* children;
        char const* content;
    };
    // Loose text and spans in a row share one block. A text_block or text_table ends that block,
    // and loose text after it starts a new one, while a truncation in between does not split it.
    Case const cases[] = {
        {"", ""},
        {"one<text_span size='8'>two</text_span>three", "block(one|two|three)"},
        {"one<text_truncation/>two", "block(one|two)"},
        {"<text_block>a</text_block><text_block>b</text_block>", "block(a)block(b)"},
        {"one<text_block>a</text_block>two<text_table>t</text_table><fill/>three",
         "block(one)block(a)block(two)table(t)block(three)"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.children);
        Drawing drawing(std::string("<text>") + c.children + "</text>");
        auto const text = drawing.build<zkObjText>(0);
        EXPECT_EQ(contentOf(*text), c.content);
        for (zkObjTextElement_ABC const* element : text->getElements())
            EXPECT_EQ(element->getParent(), text.get());
    }
    // The truncation adds no element, but it is kept on the text with its position although it
    // stands between two pieces of loose text.
    Drawing truncated("<text>one<text_truncation position='head'/>two</text>");
    auto const text = truncated.build<zkObjText>(0);
    ASSERT_TRUE(text->hasTruncation());
    EXPECT_EQ(text->getTruncation()->getPosition(), zkTextTruncation::kPositionHead);
}

TEST(zkObjText, FontsComeFromSpanThenBlockThenSettings)
{
    Drawing drawing("<text>plain<text_span font='Courier' size='14'>own</text_span>"
                    "<text_block style='bold' size='20'>block</text_block></text>");
    auto const text = drawing.build<zkObjText>(0);
    // The loose text and the span come first and share the unnamed block at index 0; the
    // text_block follows at index 1. Both are blocks, so the casts hold.
    auto const& anonymous = static_cast<zkObjTextBlock const&>(*text->getElements()[0]);
    auto const& block = static_cast<zkObjTextBlock const&>(*text->getElements()[1]);
    zkSettingsText const& defaults = zkObjectTest::settings().getTextSettings();
    zkObjTextSpan const& plain = anonymous.getSpans()[0];
    zkObjTextSpan const& own = anonymous.getSpans()[1];
    EXPECT_DOUBLE_EQ(plain.getFontSize().getSize(), defaults.getSize());
    EXPECT_EQ(zkTextTest::firstFamilyOf(own.getFontFamily()), "Courier");
    EXPECT_DOUBLE_EQ(own.getFontSize().getSize(), 14.0);
    EXPECT_TRUE(block.getSpans()[0].getFontStyle().isBold());
    // The block sets style and size but no font, so its family still comes from the settings: each
    // font property falls back on its own.
    EXPECT_EQ(zkTextTest::firstFamilyOf(block.getSpans()[0].getFontFamily()),
              defaults.getFamilies().front().getStringSTL());
    // Metrics made with the span's own family and size, and no style, must give the same width for
    // the same string. The rougher check below expects 3 * 0.6 * 14 = 25.2.
    zkFontMetrics const courier = zkTextTest::metricsOf("Courier", 14.0, "");
    EXPECT_NEAR(own.getStringWidth(), courier.getStringWidth(zkString_v3("own")), 1e-9);
    // A monospaced face: three glyphs of 0.6 of the size.
    EXPECT_NEAR(own.getStringWidth(), 3 * 0.6 * 14.0, 0.5);
}

TEST(zkObjText, AttributesResolveAgainstTheReferenceSize)
{
    Drawing drawing("<text/><text x='10%' y='5' width='50%' align_x='right' align_y='bottom'/>");
    auto const plain = drawing.build<zkObjText>(0);
    EXPECT_EQ(plain->getClassID(), zkObj_ABC::kText);
    auto const sized = drawing.build<zkObjText>(1);
    for (zkObjText* text : {plain.get(), sized.get()})
        text->setRefSize(zkSize2D(200, 100));
    EXPECT_DOUBLE_EQ(plain->getHeight(), 100.0) << "the whole reference height";
    EXPECT_EQ(plain->getAlignX(), zkAlignment2D::kLeft);
    EXPECT_EQ(plain->getAlignY(), zkAlignment2D::kTop);
    // 10% of the reference width 200 is 20, and the width of 50% is 100; y='5' has no percent sign
    // and stays 5.
    EXPECT_DOUBLE_EQ(sized->getX(), 20.0);
    EXPECT_DOUBLE_EQ(sized->getY(), 5.0);
    EXPECT_DOUBLE_EQ(sized->getWidth(), 100.0);
    EXPECT_EQ(sized->getAlignX(), zkAlignment2D::kRight);
    EXPECT_EQ(sized->getAlignY(), zkAlignment2D::kBottom);
    auto const thrown = failureOf([&] { plain->getTruncation(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getTruncation");
}

TEST(zkObjText, TypesetBreaksLinesThenTruncatesByHeight)
{
    struct Case {
        bool truncated;
        double height;
        char const* first;
        char const* second;
    };
    // Lines 0.3 and 10: at a height of 0.51 the tail truncation finds no line of the second
    // element that fits and ends the text at the first.
    Case const cases[] = {
        {false, 0.2, "break 100;", "break 100;"},
        {true, -1.0, "break 100;", "break 100;"},
        {true, 0.0, "break 100;remove;", "break 100;remove;"},
        {true, 0.5, "break 100;remove;", "break 100;remove;"},
        {true, 0.51, "break 100;tail 0;", "break 100;remove;"},
        {true, 50.0, "break 100;", "break 100;"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.height);
        Drawing drawing(c.truncated ? "<text><text_truncation/></text>" : "<text/>");
        auto const text = drawing.build<zkObjText>(0);
        LoggedElement first(drawing.counter, {0.3}, zkSize2D());
        LoggedElement second(drawing.counter, {10.0}, zkSize2D());
        text->copyElements(Elements{&first, &second});
        text->typeset(100.0, c.height);
        // The logs are read from the elements held by the text, not from the local objects handed
        // to copyElements().
        EXPECT_EQ(loggedAt(*text, 0).log, c.first);
        EXPECT_EQ(loggedAt(*text, 1).log, c.second);
    }
}

TEST(zkObjText, ElementsAreAnchoredByTheAlignmentAndStacked)
{
    struct Case {
        char const* attributes;
        double width;
        double left;
    };
    // x is the point the elements are aligned to. With elements 80 wide, left alignment starts at
    // 100, right alignment at 100 - 80 = 20 and centring at 100 - 40 = 60. The width of 300 is
    // passed on as a limit but does not move the elements; without a width the limit passed is -1.
    Case const cases[] = {{"x='100'", -1.0, 100.0},
                          {"x='100' width='300' align_x='right'", 300.0, 20.0},
                          {"x='100' align_x='center'", -1.0, 60.0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Drawing drawing(std::string("<text y='10' ") + c.attributes + "/>");
        auto const text = drawing.build<zkObjText>(0);
        LoggedElement top(drawing.counter, {}, zkSize2D(80, 12));
        LoggedElement below(drawing.counter, {}, zkSize2D(80, 6));
        text->copyElements(Elements{&top, nullptr, &below});
        ASSERT_EQ(text->getElements().size(), 2u) << "a null entry adds nothing";
        text->calculateElementFrames();
        // The braces make a list of one value, so this also checks that the element was measured
        // exactly once.
        EXPECT_EQ(loggedAt(*text, 0).widths, std::vector<double>{c.width});
        EXPECT_EQ(text->getElements()[0]->getAnchorPoint(), zkPoint2D(c.left, 10));
        // The second element starts where the first ends: 10 + 12 = 22. Together they are 12 + 6 =
        // 18 high, as the bounds below expect.
        EXPECT_EQ(text->getElements()[1]->getAnchorPoint(), zkPoint2D(c.left, 22));
        EXPECT_EQ(text->getBounds(), zkRect2D(c.left, 10, 80, 18));
    }
}

TEST(zkObjText, BoundsAreTheFramesMovedByTheTransform)
{
    Drawing drawing("<text x='5' y='5' transform='translate(10 20)'/><text>no frame</text>");
    auto const moved = drawing.build<zkObjText>(0);
    LoggedElement element(drawing.counter, {}, zkSize2D(30, 10));
    moved->copyElements(Elements{&element});
    moved->calculateElementFrames();
    // The frame starts at (5, 5) and the translation adds (10, 20), which gives (15, 25); the size
    // of 30 by 10 is unchanged.
    EXPECT_EQ(moved->getBounds(), zkRect2D(15, 25, 30, 10));
    // Blocks make no lines and have no size: their frames have no extent.
    EXPECT_TRUE(drawing.build<zkObjText>(1)->getBounds().isEmpty());
}

TEST(zkObjText, OutputHandsTheTextToTheDevice)
{
    Drawing drawing("<text>a<text_block>b</text_block></text><text status='hidden'>c</text>");
    auto const text = drawing.build<zkObjText>(0);
    ContentRecorder device;
    zkTaskObjOutput task(device, zkDictionary());
    text->output(task);
    // Goes to the same device as the first text, so drawing the hidden one would add a second
    // entry to the calls.
    drawing.build<zkObjText>(1)->output(task);
    EXPECT_EQ(device.calls, (Calls{"block(a)block(b)"}));
    // The update rectangle lies far from the text near the origin. outputOf() uses its own plain
    // recorder, where a drawn text would appear as "text".
    zkRect2D const elsewhere(500, 500, 10, 10);
    EXPECT_TRUE(outputOf(*text, &elsewhere).empty());
}

TEST(zkObjText, CopiesOwnTheirTruncationAndElements)
{
    Drawing drawing("<text>Hello<text_table>cell</text_table><text_truncation/></text>"
                    "<text/>");
    auto source = drawing.build<zkObjText>(0);
    zkObjText const copy(*source);
    auto assigned = drawing.build<zkObjText>(1);
    *assigned = *source;
    // Cloned while the source still exists, then checked after it is gone, like the copy and the
    // assigned text.
    std::unique_ptr<zkObjText> const clone(source->clone());
    source.reset();
    for (zkObjText const* text : {&copy, static_cast<zkObjText const*>(assigned.get()),
                                  static_cast<zkObjText const*>(clone.get())}) {
        EXPECT_EQ(contentOf(*text), "block(Hello)table(cell)");
        EXPECT_TRUE(text->hasTruncation());
        for (zkObjTextElement_ABC const* element : text->getElements())
            EXPECT_EQ(element->getParent(), text);
        auto const& block = static_cast<zkObjTextBlock const&>(*text->getElements()[0]);
        EXPECT_GT(block.getSpans()[0].getStringWidth(), 0.0);
    }
    // Self-assignment through an alias: the elements must survive, so they may not be released
    // before they have been copied.
    zkObjText& same = *assigned;
    *assigned = same;
    EXPECT_EQ(contentOf(*assigned), "block(Hello)table(cell)");
    EXPECT_EQ(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
    EXPECT_NE(dumpOf(copy).find("zkObjTextElement_ABC"), std::string::npos);
}

TEST(zkObjText, ViewsAndGroupsBuildTheirTextsAndDrawThemInPlace)
{
    Drawing drawing("<view width='100' height='100'><rect id='r' width='5' height='5'/>"
                    "<text>first<text_block>second</text_block></text>"
                    "<view><text>nested</text></view></view>"
                    "<group><text><text_table>third</text_table></text><circle id='c' r='2'/>"
                    "</group>");
    auto view = drawing.build<zkObjView2D>(0);
    auto group = drawing.build<zkObjGroup>(1);
    // The originals are destroyed before any output, so the calls below come from texts held by
    // the copies, including the one in the nested view.
    zkObjView2D const viewCopy(*view);
    zkObjGroup const groupCopy(*group);
    view.reset();
    group.reset();
    ContentRecorder device;
    zkTaskObjOutput task(device, zkDictionary());
    viewCopy.output(task);
    groupCopy.output(task);
    // The nested view opens and closes inside the outer one, after the outer view's own shape and
    // text. The group leaves no call of its own, so its text and circle simply follow.
    EXPECT_EQ(device.calls,
              (Calls{"openView", "shape r", "block(first)block(second)", "openView",
                     "block(nested)", "closeView", "closeView", "table(third)", "shape c"}));
}

TEST(zkObjText, AReadDocumentsTextsReachTheDeviceWithTheirElementsInOrder)
{
    Drawing document("<text>loose<text_block>one</text_block></text><rect id='r'/>"
                     "<layer><text><text_table>two</text_table>three</text></layer>"
                     "<view><text><text_span>four</text_span></text></view>");
    // Built from the drawing element itself rather than from one of its children, so the drawing
    // sorts its content into layers on its own.
    zkDrawing const drawing(zkObjectTest::settings(), document.counter,
                            zkMarkupTest::elementFrom(document.tree, "drawing"));
    ContentRecorder device;
    zkTaskObjOutput task(device, zkDictionary());
    for (zkLayer const& layer : drawing.getLayers())
        layer.output(task);
    // Three layers are expected, each opening and closing a view. The text and rect ahead of the
    // layer element share the first, the layer element is the second, and the view after it gets a
    // third, which is why two views open in a row there.
    EXPECT_EQ(device.calls, (Calls{"openView", "block(loose)block(one)", "shape r", "closeView",
                                   "openView", "table(two)block(three)", "closeView", "openView",
                                   "openView", "block(four)", "closeView", "closeView"}));
}
