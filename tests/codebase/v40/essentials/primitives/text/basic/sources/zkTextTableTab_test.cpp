/*
 * Checks how a tab stop of a text table reads its alignment, position and glyphs from markup, and
 * how copies hold them. The helper parses a small drawing around the given elements and builds a
 * tab stop from the child at an index. The tests then read the getters, set reference lengths, or
 * destroy the source of a copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkSerialize.h"
#include "zkTextTableTab.h"

#include "../../../../../kernel/drawing/objects/zkObjectTestSupport.h"

using namespace zkGRAPH;

namespace {

// The tab stops of one text table, each built from its element.
struct Tabs {
    // The tab elements are joined without white space around them, so the child index equals the
    // position of the element in the string.
    explicit Tabs(std::string const& tabs)
        : tree(zkMarkupTest::treeOf("<drawing><text><text_table>" + tabs +
                                    "</text_table></text></drawing>"))
    {
    }

    // Each call builds a new object from the same node and gives it to the caller. Two calls with
    // one index therefore return separate tab stops, each with a reference ID drawn from the
    // shared counter.
    std::unique_ptr<zkTextTableTab> tab(unsigned long index)
    {
        zkXMLNode const& table = zkMarkupTest::elementFrom(tree, "drawing/text/text_table");
        return std::make_unique<zkTextTableTab>(zkObjectTest::settings(), counter,
                                                table.getChildNode(index));
    }

    zkXMLTree tree;
    zkObjectCounter counter;
};

} // namespace

TEST(zkTextTableTab, AlignmentByNameOrOnAGlyph)
{
    // A value that matches an alignment name, whatever its case and with spaces around it ignored,
    // sets the mode. Other text is taken as the glyph to align on, so "," leaves the mode at left
    // and sets the glyph instead.
    Tabs tabs("<text_table_tab/><text_table_tab align='Decimal '/>"
              "<text_table_tab align=',' fill_glyph='.' id='t'/><text_table_tab align='right'/>");
    auto const plain = tabs.tab(0);
    EXPECT_EQ(plain->getAlign(), zkTextTableTab::kAlignLeft);
    EXPECT_EQ(plain->getPosition(), 0.0);
    EXPECT_FALSE(plain->doAlignOnGlyph());
    EXPECT_FALSE(plain->hasFillGlyph());
    EXPECT_EQ(plain->getAlignGlyph(), nullptr);

    auto const decimal = tabs.tab(1);
    EXPECT_EQ(decimal->getAlign(), zkTextTableTab::kAlignDecimal);
    EXPECT_FALSE(decimal->doAlignOnGlyph());

    auto const glyph = tabs.tab(2);
    EXPECT_EQ(glyph->getAlign(), zkTextTableTab::kAlignLeft);
    // Asserted, not just expected, because the next line dereferences a pointer that is null
    // without a glyph.
    ASSERT_TRUE(glyph->doAlignOnGlyph());
    EXPECT_EQ(glyph->getAlignGlyph()->getStringSTL(), ",");
    ASSERT_TRUE(glyph->hasFillGlyph());
    EXPECT_EQ(glyph->getFillGlyph()->getStringSTL(), ".");
    EXPECT_EQ(glyph->getID().getStringSTL(), "t");
    EXPECT_NE(glyph->getRefID(), plain->getRefID());

    EXPECT_EQ(tabs.tab(3)->getAlign(), zkTextTableTab::kAlignRight);
}

TEST(zkTextTableTab, PercentagesResolveAgainstTheLastReferenceLength)
{
    Tabs tabs("<text_table_tab position='72'/><text_table_tab position='25%'/>");
    auto const points = tabs.tab(0);
    auto const share = tabs.tab(1);
    // Before a reference length is set, a percentage reads as its plain fraction. With a length of
    // 400 the same tab stop gives 100, while the 72 points never change.
    EXPECT_EQ(share->getPosition(), 0.25);
    for (double const length : {1.0, 400.0}) {
        points->setRefLength(length);
        share->setRefLength(length);
        EXPECT_EQ(points->getPosition(), 72.0);
        EXPECT_EQ(share->getPosition(), 0.25 * length);
    }
}

TEST(zkTextTableTab, CopiesOwnTheirGlyphs)
{
    Tabs tabs("<text_table_tab align=';' fill_glyph='-' id='a'/><text_table_tab align='center'/>");
    auto source = tabs.tab(0);
    zkTextTableTab copy(*source);
    // This one starts without glyphs, so the assignment has to create them; the assignment further
    // down has to drop them again.
    zkTextTableTab assigned(*tabs.tab(1));
    assigned = *source;
    long const refID = source->getRefID();
    // The source goes before the copies are read, so glyphs shared with it would no longer exist.
    source.reset();
    for (zkTextTableTab const* tab : {&copy, &assigned}) {
        EXPECT_EQ(tab->getAlignGlyph()->getStringSTL(), ";");
        EXPECT_EQ(tab->getFillGlyph()->getStringSTL(), "-");
        // A copy keeps the reference ID of its source and draws no new one.
        EXPECT_EQ(tab->getRefID(), refID);
        EXPECT_EQ(tab->getID().getStringSTL(), "a");
    }
    assigned = *tabs.tab(1);
    EXPECT_FALSE(assigned.doAlignOnGlyph());
    EXPECT_FALSE(assigned.hasFillGlyph());
    EXPECT_EQ(assigned.getAlign(), zkTextTableTab::kAlignCenter);
    std::string const dump = copy.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kPositionTypeDefault", "mRefID", "mFillGlyph", "mRefLength"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
