/*
 * Checks how a text made of several elements is cut to a maximum height, by recording which cuts
 * are asked for instead of changing real lines. Test elements with fixed line heights are added to
 * a text, a truncation built from attributes runs over it, and the log of each element is compared
 * with strings such as "tail 0 .;". Further tests cover the defaults, the IDs and how typesetting
 * takes over position and ellipsis.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkCharUtils.h"
#include "zkObjText.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkTextTruncation.h"
#include "zkTextTypesetting.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;

namespace {

zkSettings const& testSettings()
{
    // Built on first use and kept until the program ends, so it outlives the elements that are
    // given it.
    static zkSettings const settings;
    return settings;
}

// A "text_block" node whose only attribute is "space_y".
zkXMLNode spacedNode(double spaceY)
{
    static zkXMLNodeCounter nodes;
    zkXMLAttributes attributes;
    zkXMLValue space(testSettings());
    // The number takes the path of markup: 5.0 becomes the text "5.000000", and evaluateLength()
    // turns it back into a length.
    space.setRawValue(zkString_v3(std::to_string(spaceY)));
    space.evaluateLength(zkObjTextElement_ABC::kSpaceYTypeDefault,
                         zkObjTextElement_ABC::kSpaceYLengthDefault);
    attributes.append(zkXMLConstants::kAttrConstSpaceY, zkString_v3("space_y"), space);
    return zkXMLNode(nodes, zkXMLElement::kTextBlock, zkString_v3("text_block"), attributes);
}

// An element of lines of given heights that records what the truncation does to it.
class TestElement : public zkObjTextElement_ABC {
public:
    // The space reaches the base class through the node's attribute, while the line heights stay
    // in this class.
    TestElement(zkObjectCounter& counter, std::vector<double> lineHeights, double spaceY)
        : zkObjTextElement_ABC(nullptr, testSettings(), counter, spacedNode(spaceY)),
          mLineHeights(std::move(lineHeights))
    {
    }
    TestElement* clone() const override { return new TestElement(*this); }
    long getClassID() const override { return kTextBlock; }
    // Adds up the lines only. The space below the element is not part of it, and an element
    // without lines has height 0.
    double getHeight() const override
    {
        double height = 0.0;
        for (double h : mLineHeights)
            height += h;
        return height;
    }
    // at() throws for an index past the last line, so a truncation that asks for a line that does
    // not exist fails the test instead of reading stray memory.
    double getLineHeightAt(unsigned long index) const override { return mLineHeights.at(index); }
    unsigned long getNumOfLines() const override { return mLineHeights.size(); }
    void attach(zkXMLNode const&) override {}
    void breakLines(double) override {}
    // The call is only written down. The lines keep their heights, so the order in which elements
    // are cut cannot change the heights seen later.
    void truncateLineHead(unsigned long index, zkString_v3 const& ellipsis) override
    {
        mLog += "head " + std::to_string(index) + " " + ellipsis.getStringSTL() + ";";
    }
    void truncateLineTail(unsigned long index, zkString_v3 const& ellipsis) override
    {
        mLog += "tail " + std::to_string(index) + " " + ellipsis.getStringSTL() + ";";
    }
    void removeAllLines() override { mLog += "remove;"; }
    void calculateSize(zkSize2D&, double) const override {}

    // Entries are appended in call order and never cleared, so a second truncation of the same
    // text adds to the first.
    std::string mLog;

private:
    std::vector<double> mLineHeights;
};

zkObjectCounter& testCounter()
{
    static zkObjectCounter counter;
    return counter;
}

zkXMLNode textNode()
{
    static zkXMLNodeCounter nodes;
    return zkXMLNode(nodes, zkXMLElement::kText, zkString_v3("text"), zkXMLAttributes());
}

class TestText : public zkObjText {
public:
    TestText() : zkObjText(nullptr, testSettings(), testCounter(), textNode()) {}

    // The element is handed to the text by raw pointer; the reference returned lets the test read
    // its log afterwards.
    TestElement& add(std::vector<double> lineHeights, double spaceY)
    {
        auto* element = new TestElement(testCounter(), std::move(lineHeights), spaceY);
        appendElement(element);
        return *element;
    }
};

// The position must be a valid index into kPositionNames. Its name is written as the raw value and
// looked up again, so the helper also exercises the reading of names.
zkTextTruncation truncationAt(long position, char const* ellipsis = ".")
{
    static zkSettings const settings;
    zkXMLAttributes attributes;
    zkXMLValue where(settings);
    where.setRawValue(zkString_v3(zkTextTruncation::kPositionNames[position]));
    where.evaluateValueList(zkTextTruncation::kNumOfPositionConst,
                            zkTextTruncation::kPositionNames, zkTextTruncation::kPositionDefault);
    attributes.append(zkXMLConstants::kAttrConstPosition, zkString_v3("position"), where);
    zkXMLValue glyph(settings);
    glyph.setRawValue(zkString_v3(ellipsis));
    glyph.evaluateString();
    attributes.append(zkXMLConstants::kAttrConstEllipsisGlyph, zkString_v3("ellipsis_glyph"), glyph);
    // Both counters start afresh on each call, so truncations made here do not have distinct
    // reference IDs.
    zkXMLNodeCounter nodes;
    zkObjectCounter counter;
    return zkTextTruncation(counter, zkXMLNode(nodes, zkXMLElement::kTextTruncation,
                                               zkString_v3("text_truncation"), attributes));
}

} // namespace

TEST(zkTextTruncation, MarkupGivesTheDefaultsTheCounterIdsAndTheAttributes)
{
    zkXMLNodeCounter nodes;
    zkObjectCounter counter;
    // Uses up the first ID, so that 2 below proves the truncation draws from this counter.
    counter.getNewRefID();
    zkTextTruncation const bare(counter, zkXMLNode(nodes, zkXMLElement::kTextTruncation,
                                                   zkString_v3("text_truncation"),
                                                   zkXMLAttributes()));
    EXPECT_EQ(bare.getPosition(), zkTextTruncation::kPositionTail);
    EXPECT_EQ(bare.getEllipsisGlyph().getWStringSTL(), std::wstring(1, zkCharUtils::kEllipsis));
    EXPECT_EQ(bare.getRefID(), 2);
    // The number in the generated ID is counted separately: it is 1 although the reference ID is
    // 2.
    EXPECT_EQ(bare.getID().getStringSTL(), "_text_truncation-1");

    zkTextTruncation const head = truncationAt(zkTextTruncation::kPositionHead, "...");
    EXPECT_EQ(head.getPosition(), zkTextTruncation::kPositionHead);
    EXPECT_EQ(head.getEllipsisGlyph().getStringSTL(), "...");
    std::unique_ptr<zkTextTruncation> const copy(head.clone());
    EXPECT_EQ(copy->getPosition(), zkTextTruncation::kPositionHead);

    // Without a counter and a node there is nothing to draw an ID from, so it stays 0 and the name
    // stays empty.
    zkTextTruncation const defaults;
    EXPECT_EQ(defaults.getRefID(), 0);
    EXPECT_TRUE(defaults.getID().isEmpty());
}

TEST(zkTextTruncation, TextsThatFitOrHaveNoElementsStayWhole)
{
    TestText empty;
    // A text without elements must be left alone even when the maximum is 0.
    truncationAt(zkTextTruncation::kPositionTail).truncate(&empty, 0.0);

    TestText text;
    // The lines add up to 30. The space of 5 after the only element does not count, or the text
    // would no longer fit into 30.
    TestElement& only = text.add({10, 10, 10}, 5);
    truncationAt(zkTextTruncation::kPositionTail).truncate(&text, 30.0);
    EXPECT_EQ(only.mLog, "") << "a maximum equal to the height still fits";
    // A maximum of 1 is far too small, so an empty log shows that these modes make no cut at all,
    // not that the text fitted.
    truncationAt(zkTextTruncation::kPositionMiddle).truncate(&text, 1.0);
    truncationAt(zkTextTruncation::kPositionHeadAndTail).truncate(&text, 1.0);
    EXPECT_EQ(only.mLog, "") << "middle and head-and-tail cut nothing";
}

TEST(zkTextTruncation, HeadAndTailCutAtTheLastLineThatFitsTheSpaceLeft)
{
    struct Case {
        char const* name;
        long position;
        std::vector<double> middleLines;
        double middleSpace;
        double maxHeight;
        char const* first;
        char const* middle;
        char const* last;
    };
    // Elements of lines 5 and 5 (space 5), the middle lines, and 6. Lines are compared one
    // by one with the space left, not added up.
    long const tail = zkTextTruncation::kPositionTail;
    long const head = zkTextTruncation::kPositionHead;
    Case const cases[] = {
        {"tail: the middle keeps its first line", tail, {10, 14}, 7, 28.0, "", "tail 0 .;",
         "remove;"},
        {"tail: no middle line fits, the first ends the text", tail, {10, 14}, 7, 24.9,
         "tail 1 .;", "remove;", "remove;"},
        {"tail: only the last is too high", tail, {10, 14}, 7, 51.0, "", "tail 1 .;", "remove;"},
        {"tail: nothing fits", tail, {10, 14}, 7, 4.0, "remove;", "remove;", "remove;"},
        {"head: the middle keeps its last line", head, {14, 10}, 2, 19.0, "remove;", "head 1 .;",
         ""},
        {"head: no middle line fits, the last begins the text", head, {14, 10}, 2, 9.0,
         "remove;", "remove;", "head 0 .;"},
    };
    // Head mode works from the end: with 19 the last element takes 6 and leaves at most 13, enough
    // for the middle's line of 10 but not for the 14 before it. With 9 at most 3 is left, so the
    // ellipsis moves to the first line of the last element.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestText text;
        TestElement& first = text.add({5, 5}, 5);
        TestElement& middle = text.add(c.middleLines, c.middleSpace);
        TestElement& last = text.add({6}, 0);
        truncationAt(c.position).truncate(&text, c.maxHeight);
        EXPECT_EQ(first.mLog, c.first);
        EXPECT_EQ(middle.mLog, c.middle);
        EXPECT_EQ(last.mLog, c.last);
    }
}

TEST(zkTextTruncation, AnElementWithoutLinesIsRemovedWhole)
{
    TestText text;
    TestElement& first = text.add({}, 0);
    TestElement& second = text.add({4}, 0);
    zkTextTruncation const tail = truncationAt(zkTextTruncation::kPositionTail);
    // The negative maximum makes even an element of height 0 too high. As it has no line to carry
    // the ellipsis, removing it is the only valid step; an index of count minus one would wrap
    // around.
    tail.truncateTail(&text, -1.0);
    EXPECT_EQ(first.mLog, "remove;");
    EXPECT_EQ(second.mLog, "remove;");
}

TEST(zkTextTypesetting, TakesPositionAndEllipsisFromTheTruncation)
{
    // A null truncation is allowed and gives the same position and ellipsis as markup without
    // attributes.
    zkTextTypesetting const plain(100.0, 50.0, nullptr);
    EXPECT_EQ(plain.getTruncatePosition(), zkTextTruncation::kPositionTail);
    EXPECT_EQ(plain.getEllipsisGlyph().getWStringSTL(), std::wstring(1, zkCharUtils::kEllipsis));
    zkTextTruncation const head = truncationAt(zkTextTruncation::kPositionHead, "~");
    zkTextTypesetting typesetting(100.0, 50.0, &head);
    EXPECT_EQ(typesetting.getTruncatePosition(), zkTextTruncation::kPositionHead);
    EXPECT_EQ(typesetting.getEllipsisGlyph().getStringSTL(), "~");
    typesetting.adjust();
    typesetting.truncate();
    EXPECT_DOUBLE_EQ(typesetting.getMaxWidth(), 100.0);
    EXPECT_EQ(typesetting.serialize(2, 3, 0, 0, "").getStringSTL(), "");
    EXPECT_NE(typesetting.serialize(2, 3, 1, 0, "").getStringSTL().find("mMaxHeight"),
              std::string::npos);
    EXPECT_EQ(head.serialize(2, 3, 0, 0, "").getStringSTL(), "");
    EXPECT_NE(head.serialize(2, 3, 1, 0, "").getStringSTL().find("headandtail"),
              std::string::npos);
}
