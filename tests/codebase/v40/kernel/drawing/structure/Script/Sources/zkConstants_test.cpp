/*
 * Holds the keyword tables to their contract: a table id and a text give an index, and the same id
 * and index give the keyword's name and value. The tests go from single lookups to a walk over the
 * colour table and then a scan of a whole range of ids, which pins the totals. The later tests
 * cover what comes back outside the tables, and the lookup of a table by its category name. They
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zkConstants.h"
#include "zkString_v3.h"

namespace {

TEST(Constants, LookupIgnoresCaseAndGivesTheValueText)
{
    struct Case {
        short table;
        const wchar_t* text;
        short index;
        const wchar_t* value;
    };
    // Index and value are separate things: "1/x" sits at index 5 but stands for 6, and "none" at
    // index 0 is -1.0 in one table and 0 in another. In the last three rows the keyword has a
    // letter too many, the table is kNoConst, or the id belongs to no table.
    const Case cases[] = {
        {zkConstants::kStyleConst, L"Bold", 1, L"1"},
        {zkConstants::kStyleConst, L"BOLD", 1, L"1"},
        {zkConstants::kArrowheadConst, L"filledwithinset", 5, L"5"},
        {zkConstants::kArrowheadConst, L"FILLED", 4, L"4"},
        {zkConstants::kTextWidthConst, L"none", 0, L"-1.0"},
        {zkConstants::kSymbolConst, L"none", 0, L"0"},
        {zkConstants::kLabelLocationConst, L"smartbegin", 10, L"1"},
        {zkConstants::kLabelLocationConst, L"totalsout", 19, L"1"},
        {zkConstants::kColorConst, L"Red", 117, L"255  51   0"},
        {zkConstants::kColorConst, L"aqua", 2, L"  0 255 255"},
        {zkConstants::kColorSchemeConst, L"gray", 8, L"8"},
        {zkConstants::kScalingTypeConst, L"1/x", 5, L"6"},
        {zkConstants::kStyleConst, L"bolder", zkConstants::kUnknown, L""},
        {zkConstants::kNoConst, L"bold", zkConstants::kUnknown, L""},
        {short(999), L"bold", zkConstants::kUnknown, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zkConstants::getIndex(c.table, std::wstring(c.text)), c.index) << c.text;
        // Reads with the expected index, not the one just found, so a failed lookup does not cause
        // a second failure here. In the kUnknown rows it also shows that an unknown index reads as
        // empty text.
        EXPECT_EQ(zkConstants::getValue(c.table, c.index), c.value) << c.text;
    }
}

TEST(Constants, EveryColourIsFoundByBisection)
{
    ASSERT_EQ(zkConstants::getNumOfConstants(zkConstants::kColorConst), 144);
    for (short i = 0; i < 144; ++i) {
        std::wstring const name = zkConstants::getName(zkConstants::kColorConst, i);
        EXPECT_EQ(zkConstants::getIndex(zkConstants::kColorConst, name), i) << name;
        if (i > 0) {
            // Bisection needs ascending names. The comparison is strict because two equal names
            // would share one search result, and one of the two indices could not be found again.
            EXPECT_LT(zkConstants::getName(zkConstants::kColorConst, short(i - 1)), name);
        }
    }
    // The keywords are the predefined colours without their leading "none".
    EXPECT_EQ(zkConstants::getName(zkConstants::kColorConst, 0), L"aliceblue");
    EXPECT_EQ(zkConstants::getValue(zkConstants::kColorConst, 0), L"240 248 255");
    EXPECT_EQ(zkConstants::getName(zkConstants::kColorConst, 143), L"yellowgreen");
    // Other tables do hold "none" (text widths and symbols above), so a caller has to handle a
    // missing colour differently.
    EXPECT_EQ(zkConstants::getIndex(zkConstants::kColorConst, L"none"), zkConstants::kUnknown);
}

TEST(Constants, TablesAndCombinableFlags)
{
    long keywords = 0;
    long combinable = 0;
    long tables = 0;
    for (short id = 1000; id <= 2700; ++id) {
        short const n = zkConstants::getNumOfConstants(id);
        // A count of zero marks an id without a table; the range has many such gaps.
        if (n == 0)
            continue;
        ++tables;
        keywords += n;
        if (zkConstants::isCombinable(id)) {
            ++combinable;
            // The values of a combinable table are 0 or distinct powers of two.
            std::set<long> seen;
            for (short i = 0; i < n; ++i) {
                long const v = std::stol(zkConstants::getValue(id, i));
                // v & (v - 1) clears the lowest set bit: 8 & 7 is 0, while 6 & 5 leaves 4 and
                // fails.
                EXPECT_TRUE(v == 0 || (v > 0 && (v & (v - 1)) == 0)) << id << " " << v;
                // insert reports false for a value already present. Two keywords with the same bit
                // could not be told apart in a sum.
                EXPECT_TRUE(seen.insert(v).second) << id;
            }
        }
    }
    // These totals change with any table or keyword added or removed in the scanned range, so
    // update them together with the tables.
    EXPECT_EQ(tables, 75);
    EXPECT_EQ(keywords, 524);
    EXPECT_EQ(combinable, 27);
}

TEST(Constants, OutsideTheTablesNothingIsFound)
{
    EXPECT_EQ(zkConstants::getNumOfConstants(zkConstants::kNoConst), 0);
    EXPECT_FALSE(zkConstants::isCombinable(zkConstants::kNoConst));
    EXPECT_EQ(zkConstants::getName(zkConstants::kNoConst, 0), L"");
    EXPECT_EQ(zkConstants::getName(zkConstants::kFlagConst, 2), L"");
    EXPECT_EQ(zkConstants::getValue(zkConstants::kFlagConst, -1), L"");
    EXPECT_TRUE(zkConstants::getNameList(zkConstants::kNoConst).isEmpty());
    // A text of 40 characters is cut to 39 and names nothing; a null text names nothing.
    std::wstring const longText(40, L'a');
    EXPECT_EQ(zkConstants::getIndex(zkConstants::kFlagConst, longText), zkConstants::kUnknown);
    EXPECT_EQ(zkConstants::getIndex(zkConstants::kFlagConst, static_cast<const wchar_t*>(nullptr)),
              zkConstants::kUnknown);
}

TEST(Constants, CategoryNamesAndNameLists)
{
    // The category has to match in full, as "color" without its s is unknown, but capitals are
    // ignored.
    EXPECT_EQ(zkConstants::getConstantID(zkGRAPH::zkString_v3(L"Colors")), zkConstants::kColorConst);
    EXPECT_EQ(zkConstants::getConstantID(zkGRAPH::zkString_v3(L"color")), zkConstants::kUnknown);
    EXPECT_EQ(zkConstants::getConstantID(zkGRAPH::zkString_v3(L"IMAGEADJUSTMENTS")),
              zkConstants::kPictAdjustmentConst);
    // Names come in table order, and the last one is followed by a line break too.
    EXPECT_EQ(zkConstants::getNameList(zkConstants::kDateOrderConst).getWStringSTL(),
              L"ymd\nmdy\ndmy\n");
}

} // namespace
