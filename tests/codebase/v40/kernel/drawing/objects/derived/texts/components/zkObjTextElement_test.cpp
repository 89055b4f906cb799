/*
 * Checks how text elements, blocks and tables read their markup, find fonts, cache their size and
 * copy themselves. Each test parses a small XML drawing, picks a node by index and builds an
 * element from it with a parent chosen by the test. That parent matters: font lookups climb the
 * parent pointers, not the XML tree. State with no public getter, such as the flag that asks for a
 * new size, is checked through the text of a dump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkObjGroup.h"
#include "zkObjTextBlock.h"
#include "zkObjTextTable.h"
#include "zkSettings.h"

#include "../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;
using zkTextTest::dumpOf;
using zkTextTest::firstFamilyOf;

namespace {

// Index counts the top-level elements of the drawing and child the nodes below one of them, text
// nodes included. The result refers into the drawing's own tree, so the drawing must outlive it.
zkXMLNode const& childOf(Drawing const& drawing, unsigned long index, unsigned long child = 0)
{
    return drawing.element(index).getChildNode(child);
}

// An element that writes down the widths it is sized for and answers the last one.
class SizedElement : public zkObjTextElement_ABC {
public:
    SizedElement(zkObj_ABC const* parent, zkObjectCounter& counter, zkXMLNode const& node)
        : zkObjTextElement_ABC(parent, zkObjectTest::settings(), counter, node)
    {
    }
    SizedElement* clone() const override { return new SizedElement(*this); }
    long getClassID() const override { return kTextBlock; }
    double getHeight() const override { return 0.0; }
    double getLineHeightAt(unsigned long) const override { return 0.0; }
    unsigned long getNumOfLines() const override { return 0; }
    // Sets just the flag, as nothing here depends on what is attached.
    void attach(zkXMLNode const&) override { setDoRecalcSize(true); }
    void breakLines(double) override {}
    void truncateLineHead(unsigned long, zkString_v3 const&) override {}
    void truncateLineTail(unsigned long, zkString_v3 const&) override {}
    void removeAllLines() override {}
    // The height is fixed at 10 and the width echoes the request, so a returned size reveals which
    // call to calculateSize produced it.
    void calculateSize(zkSize2D& size, double maxWidth) const override
    {
        widths.push_back(maxWidth);
        size.set(maxWidth, 10.0);
    }

    // Mutable because calculateSize is const. Copying an element copies this record too, so a copy
    // starts with the widths its source was asked for.
    mutable std::vector<double> widths;
};

} // namespace

TEST(zkObjTextElement_ABC, WithoutAttributesNothingIsSet)
{
    Drawing drawing("<text><text_block/></text>");
    // A null parent does no harm here, because none of the values checked needs a font lookup that
    // climbs.
    zkObjTextBlock const block(nullptr, zkObjectTest::settings(), drawing.counter,
                               childOf(drawing, 0));
    std::string const dump = dumpOf(block);
    for (char const* part : {"mFontFamily: \"ZK_NULL_PTR\"", "mFontSize: \"ZK_NULL_PTR\"",
                             "mFontStyle: \"ZK_NULL_PTR\"", "mDoRecalcSize: true"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    EXPECT_EQ(block.getSpaceY(), 0.0);
    EXPECT_EQ(block.getRefLength(), 1.0);
    EXPECT_EQ(block.getAnchorPoint(), zkPoint2D(0, 0));
    EXPECT_EQ(block.getFrame(), zkRect2D(0, 0, 0, 0));
    EXPECT_EQ(block.getClassID(), zkObj_ABC::kTextBlock);
}

TEST(zkObjTextElement_ABC, VerticalSpaceResolvesAgainstTheReferenceLength)
{
    struct Case {
        char const* spaceY;
        double refLength;
        double points;
    };
    // A percentage is a share of the reference length: 50% gives 0.5 of 1.0 and 100 of 200.
    // Absolute lengths ignore it, so one inch stays 72 points even with a reference length of 200.
    Case const cases[] = {{"10", 1.0, 10.0}, {"50%", 1.0, 0.5}, {"50%", 200.0, 100.0},
                          {"1in", 200.0, 72.0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.spaceY);
        Drawing drawing(std::string("<text><text_table space_y='") + c.spaceY +
                        "'/></text>");
        zkObjTextTable table(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                             childOf(drawing, 0));
        // The reference length arrives after the attribute was read, so getSpaceY has to resolve
        // the percentage when called and not during construction.
        table.setRefLength(c.refLength);
        EXPECT_DOUBLE_EQ(table.getSpaceY(), c.points);
    }
}

TEST(zkObjTextElement_ABC, TheSizeIsCalculatedOnceUntilMarked)
{
    Drawing drawing("<text><text_block/></text>");
    SizedElement const element(nullptr, drawing.counter, childOf(drawing, 0));
    EXPECT_EQ(element.getSize(80.0), zkSize2D(80, 10));
    // The first call stored (80, 10) and cleared the flag, so asking for 30 still returns the
    // stored size. A caller that changes the width must mark the element first.
    EXPECT_EQ(element.getSize(30.0), zkSize2D(80, 10));
    SizedElement copy(element);
    // The copy brings along the cached size and the record {80}. Marking it causes one more
    // calculation, at 30, which makes the record {80, 30}.
    copy.setDoRecalcSize(true);
    EXPECT_EQ(copy.getSize(30.0), zkSize2D(30, 10));
    EXPECT_EQ(copy.widths, (std::vector<double>{80.0, 30.0}));
    // Moving the anchor needs no new calculation: the frame joins the anchor (5, 7) with the
    // cached size (30, 10).
    copy.setAnchorPoint(zkPoint2D(5, 7));
    EXPECT_EQ(copy.getFrame(), zkRect2D(5, 7, 30, 10));
    zkRect2D bounds;
    copy.calculateBounds(bounds);
    EXPECT_EQ(bounds, copy.getFrame());
}

TEST(zkObjTextElement_ABC, FontsClimbThroughElementsOnlyThenTheSettings)
{
    Drawing drawing("<group/><text><text_block font='Courier' size='20' style='italic'/>"
                    "</text><text><text_block size='12'/></text>");
    zkObjTextBlock const outer(nullptr, zkObjectTest::settings(), drawing.counter,
                               childOf(drawing, 1));
    // In the XML this block sits in another text and is no child of outer. Passing &outer as
    // parent is what makes Courier and italic reachable, while size 12 comes from its own
    // attribute and hides the parent's 20.
    SizedElement const inner(&outer, drawing.counter, childOf(drawing, 2));
    EXPECT_DOUBLE_EQ(inner.getFontSize().getSize(), 12.0) << "its own, not the parent's";
    EXPECT_EQ(firstFamilyOf(inner.getFontFamily()), "Courier");
    EXPECT_TRUE(inner.getFontStyle().isItalic());

    // A parent that is no text element has no font to give: the settings do.
    auto const group = drawing.build<zkObjGroup>(0);
    SizedElement const underGroup(group.get(), drawing.counter, childOf(drawing, 2));
    zkSettingsText const& defaults = zkObjectTest::settings().getTextSettings();
    EXPECT_EQ(firstFamilyOf(underGroup.getFontFamily()),
              defaults.getFamilies().front().getStringSTL());
    EXPECT_TRUE(underGroup.getFontStyle().isPlain());

    // With no parent the element's own size is still found, but family and style have nowhere to
    // climb, not even to the settings. Each getter then fails with a null pointer error that
    // carries its own name.
    SizedElement const orphan(nullptr, drawing.counter, childOf(drawing, 2));
    EXPECT_DOUBLE_EQ(orphan.getFontSize().getSize(), 12.0);
    for (auto const& [getter, call] :
         std::vector<std::pair<std::string, std::function<void()>>>{
             {"getFontFamily", [&] { orphan.getFontFamily(); }},
             {"getFontStyle", [&] { orphan.getFontStyle(); }}}) {
        auto const thrown = failureOf(call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer) << getter;
        EXPECT_EQ(thrown.function, getter);
    }
}

TEST(zkObjTextElement_ABC, AFontTextListsItsNamesBeforeTheSettingsFamilies)
{
    // Blanks around names are trimmed and empty pieces dropped, so the two trailing commas add
    // nothing: the list starts with Times, Courier.
    zkFontFamily const family =
        zkTextFontParts::createFamily(zkObjectTest::settings(),
                                               zkString_v3(" Times , Courier,,"));
    std::vector<zkString_v3> const& defaults =
        zkObjectTest::settings().getTextSettings().getFamilies();
    std::vector<std::string> names;
    for (zkString_v3 const& name : family.getFamilies())
        names.push_back(name.getStringSTL());
    // The settings families go last, so they serve as fallbacks and never take precedence over a
    // named font.
    std::vector<std::string> expected{"Times", "Courier"};
    for (zkString_v3 const& name : defaults)
        expected.push_back(name.getStringSTL());
    EXPECT_EQ(names, expected);
}

TEST(zkObjTextElement_ABC, AssignedElementsOwnTheirFontsAndSpacing)
{
    Drawing drawing("<text><text_block font='Courier' size='16' space_y='4'>a</text_block>"
                    "</text><text><text_block/></text>");
    zkObjTextBlock target(nullptr, zkObjectTest::settings(), drawing.counter,
                          childOf(drawing, 1));
    {
        // The source dies at the end of this scope. Had the assignment shared its font objects,
        // the reads that follow would touch freed memory.
        zkObjTextBlock const source(nullptr, zkObjectTest::settings(), drawing.counter,
                                    childOf(drawing, 0));
        target = source;
    }
    EXPECT_EQ(firstFamilyOf(target.getFontFamily()), "Courier");
    EXPECT_DOUBLE_EQ(target.getFontSize().getSize(), 16.0);
    EXPECT_DOUBLE_EQ(target.getSpaceY(), 4.0);
    std::string const before = dumpOf(target);
    // Assigning through a second name for the same object exercises self-assignment. An operator
    // that released its parts before copying them would lose the fonts, and the dump would differ.
    zkObjTextBlock const& same = target;
    target = same;
    EXPECT_EQ(dumpOf(target), before);
}

TEST(zkObjTextBlock, CharacterDataAndEveryOtherChildBecomeSpans)
{
    Drawing drawing("<text><text_block>one</text_block></text>"
                    "<text><text_block>first<fill><solid_color color='red'/></fill>second"
                    "</text_block></text>");
    zkObjTextBlock const word(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                              childOf(drawing, 0));
    ASSERT_EQ(word.getSpans().size(), 1u);
    EXPECT_EQ(word.getSpans()[0].getText().getStringSTL(), "one");
    // The span holds no font size of its own; a null entry sends the lookup on to the block.
    EXPECT_NE(dumpOf(word.getSpans()[0]).find("mFontSize: \"ZK_NULL_PTR\""), std::string::npos);

    zkObjTextBlock const mixed(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                               childOf(drawing, 1));
    std::vector<std::string> texts;
    for (zkObjTextSpan const& span : mixed.getSpans())
        texts.push_back(span.getText().getStringSTL());
    // Three child nodes give three spans. The fill element is read as the block's fill and yet
    // also leaves an empty span between the two texts, so span indexes match child positions here.
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "", "second"}));
    EXPECT_TRUE(mixed.hasFill());
}

TEST(zkObjTextBlock, AlignmentIndentAndLineHeight)
{
    struct Case {
        char const* attributes;
        long align;
        double indent;
        double lineHeight;
    };
    // Alignment values are trimmed and matched without regard to case, as ' RIGHT ' shows. An
    // indent of 50% becomes 0.5 because the reference length is still 1.0.
    Case const cases[] = {
        {"", zkAlignment2D::kLeft, 0.0, 1.0},
        {"align=' RIGHT ' indent='12'", zkAlignment2D::kRight, 12.0, 1.0},
        {"align='center' indent='50%' line_height='14'", zkAlignment2D::kCenter, 0.5, 14.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Drawing drawing(std::string("<text><text_block ") + c.attributes + "/></text>");
        zkObjTextBlock const block(nullptr, zkObjectTest::settings(), drawing.counter,
                                   childOf(drawing, 0));
        EXPECT_EQ(block.getAlign(), c.align);
        EXPECT_DOUBLE_EQ(block.getIndent(), c.indent);
        // With the argument 1.0 a block without line_height answers 1.0, while an explicit 14
        // comes back as 14.
        EXPECT_DOUBLE_EQ(block.getLineHeight().getLength(1.0), c.lineHeight);
    }
}

TEST(zkObjTextBlock, NoLinesAreMadeSoEveryLineIndexFails)
{
    Drawing drawing("<text><text_block>Hello world</text_block></text>"
                    "<text><text_table>a</text_table></text>");
    zkObjTextBlock block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                         childOf(drawing, 0));
    zkObjTextTable table(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                         childOf(drawing, 1));
    for (zkObjTextElement_ABC* element : std::vector<zkObjTextElement_ABC*>{&block, &table}) {
        SCOPED_TRACE(element->getClassID());
        // Even with text present and 200 of width to fill, no line results. Height therefore stays
        // 0 and index 0 is already out of range.
        element->breakLines(200.0);
        EXPECT_EQ(element->getNumOfLines(), 0u);
        EXPECT_EQ(element->getHeight(), 0.0);
        auto const thrown = failureOf([&] { element->getLineHeightAt(0); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(thrown.function, "getLineHeightAt");
        EXPECT_NE(thrown.info.find("index: 0"), std::string::npos) << thrown.info;
        EXPECT_NE(thrown.info.find("mLineHeights.size(): 0"), std::string::npos) << thrown.info;
        std::string const before = dumpOf(*element);
        // Unlike getLineHeightAt, the truncating calls accept an index that has no line: they
        // neither throw nor change the dump.
        element->truncateLineTail(0, zkString_v3("."));
        element->truncateLineHead(0, zkString_v3("."));
        element->removeAllLines();
        EXPECT_EQ(dumpOf(*element), before);
        // Asked for only after the dumps are compared, since getSize can change the recalculation
        // flag that a dump shows.
        EXPECT_EQ(element->getSize(100.0), zkSize2D(0, 0));
    }
}

TEST(zkObjTextBlock, AnAnonymousBlockGrowsByAttach)
{
    Drawing drawing("<text>loose<text_span size='8'>span</text_span></text>");
    // Built without a node, the block starts with no spans and takes its hyphenation from the
    // settings.
    zkObjTextBlock block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter);
    EXPECT_TRUE(block.getSpans().empty());
    EXPECT_EQ(block.getAlign(), zkAlignment2D::kLeft);
    EXPECT_EQ(block.getDoHyphenate(),
              zkObjectTest::settings().getTextSettings().getDoHyphenate());
    // Calculating a size first clears the recalculation flag. Without this call the last check
    // would pass even if attach never set the flag.
    block.getSize(10.0);
    // Child 0 is the loose character data and child 1 the text_span element; each adds one span,
    // and the second keeps its own size 8.
    block.attach(childOf(drawing, 0, 0));
    block.attach(childOf(drawing, 0, 1));
    ASSERT_EQ(block.getSpans().size(), 2u);
    EXPECT_EQ(block.getSpans()[1].getText().getStringSTL(), "span");
    EXPECT_DOUBLE_EQ(block.getSpans()[1].getFontSize().getSize(), 8.0);
    EXPECT_NE(dumpOf(block).find("mDoRecalcSize: true"), std::string::npos);
}

TEST(zkObjTextBlock, CopiesOwnTheirSpansParentedToTheCopy)
{
    Drawing drawing("<text><text_block font='Courier'>Hello</text_block></text>");
    // Held by pointer so that it can be destroyed while its copies are still in use.
    auto source = std::make_unique<zkObjTextBlock>(zkTextTest::owner(), zkObjectTest::settings(),
                                                   drawing.counter, childOf(drawing, 0));
    zkObjTextBlock const copy(*source);
    std::unique_ptr<zkObjTextBlock> const clone(source->clone());
    // The change comes after copying and must stay with the source. A span still parented to the
    // source would report Times, or follow a dangling pointer once the source is reset.
    source->setFontFamily(zkFontFamily(zkString_v3("Times")));
    source.reset();
    // The cast gives both list entries the same pointer type; otherwise the type of the braced
    // list could not be deduced.
    for (zkObjTextBlock const* block : {&copy, static_cast<zkObjTextBlock const*>(clone.get())}) {
        ASSERT_EQ(block->getSpans().size(), 1u);
        zkObjTextSpan const& span = block->getSpans()[0];
        EXPECT_EQ(span.getParent(), block);
        EXPECT_EQ(firstFamilyOf(span.getFontFamily()), "Courier");
        EXPECT_GT(span.getStringWidth(), 0.0);
    }
    zkObjTextBlock assigned(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter);
    assigned = copy;
    // Assignment must also point the new spans at their new owner, or font lookups would climb
    // into the block they were copied from.
    EXPECT_EQ(assigned.getSpans()[0].getParent(), &assigned);
}

TEST(zkObjTextTable, TabStopsAndSpansInDocumentOrder)
{
    // Tabs and text share one parent but land in separate lists: two tab stops, each in document
    // order, and a single span for "cell".
    Drawing drawing("<text><text_table><text_table_tab position='10'/>cell"
                    "<text_table_tab position='40' align='right'/></text_table></text>");
    auto source = std::make_unique<zkObjTextTable>(zkTextTest::owner(), zkObjectTest::settings(),
                                                   drawing.counter, childOf(drawing, 0));
    EXPECT_EQ(source->getClassID(), zkObj_ABC::kTextTable);
    EXPECT_TRUE(source->getLineHeight().isAutomatic());
    EXPECT_NE(source->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddConstantsOnly, 1, 0,
                                "")
                  .getStringSTL()
                  .find("kLineHeightTypeDefault:   0"),
              std::string::npos);
    zkObjTextTable const copy(*source);
    source.reset();
    ASSERT_EQ(copy.getTabs().size(), 2u);
    EXPECT_DOUBLE_EQ(copy.getTabs()[0].getPosition(), 10.0);
    EXPECT_EQ(copy.getTabs()[1].getAlign(), zkTextTableTab::kAlignRight);
    ASSERT_EQ(copy.getSpans().size(), 1u);
    EXPECT_EQ(copy.getSpans()[0].getText().getStringSTL(), "cell");
    // The source table is gone by now, so both the parent link and the width measured next depend
    // on the copy alone.
    EXPECT_EQ(copy.getSpans()[0].getParent(), &copy);
    EXPECT_GT(copy.getSpans()[0].getStringWidth(), 0.0);
}
