/*
 * Checks the fixed tables that tie XML names to ids: element names both ways, the attribute group
 * each element belongs to, named colours and attribute names. Elements are built either from a
 * name, which tries the search, or straight from an id, which tries the dispatch behind it. An
 * element's id is its position in the sorted name table, so inserting a name shifts the ids after
 * it, and literals such as 68 for "fill" must then follow. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

using namespace zkGRAPH;

TEST(zkXMLElement, NamesGiveTheirIdsAndCaseMismatches)
{
    // "Fill" differs from a known name only in case and so gets its own result, while "fil" and
    // "fill " show that a prefix or a trailing space counts as unknown.
    struct Case {
        char const* name;
        long id;
    } const cases[] = {
        {"fill", 68},
        {"animation", 0},
        {"zkgraph", zkXMLElement::kZKGRAPH},
        {"drawing", zkXMLElement::kDrawing},
        {"Fill", zkXMLConstants::kElementNameCaseMismatch},
        {"ZKGRAPH", zkXMLConstants::kElementNameCaseMismatch},
        {"fil", zkXMLConstants::kElementNameUnknown},
        {"fill ", zkXMLConstants::kElementNameUnknown},
        {"", zkXMLConstants::kElementNameUnknown},
        {"zzz", zkXMLConstants::kElementNameUnknown},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        zkXMLElement const element{zkString_v3(c.name)};
        // For "Fill" the element reports the mismatch constant and findElementID gives -1. For
        // "zzz" both must give kElementNameUnknown, so that constant has to stay equal to the
        // search's value for a miss.
        EXPECT_EQ(element.getElementID(), c.id);
        // The exact search alone knows no case mismatch.
        EXPECT_EQ(element.findElementID(zkString_v3(c.name)),
                  c.id == zkXMLConstants::kElementNameCaseMismatch ? -1 : c.id);
    }
}

// Bisection needs the table sorted by character code; every name finds its own position.
TEST(zkXMLElement, TableIsSortedAndEveryNameFindsItsPosition)
{
    for (long id = 0; id < zkXMLElement::kNumOfNames; ++id) {
        std::wstring const name = zkXMLElement::getName(id);
        if (id > 0) {
            // A strict comparison also rules out duplicates, of which a search by name could give
            // only one position.
            EXPECT_LT(zkXMLElement::getName(id - 1), name) << id;
        }
        EXPECT_EQ(zkXMLElement(zkString_v3(name)).getElementID(), id);
    }
    // Negative ids and 156, beyond the end, yield an empty string instead of an index outside the
    // table.
    for (long const id : {-6L, -3L, -1L, 156L})
        EXPECT_TRUE(zkXMLElement::getName(id).empty()) << id;
    EXPECT_EQ(zkXMLElement::getName(zkXMLElement::kTextSpan), L"text_span");
}

// Level 0 is one of the groups Core to Scripts, level 1 is set below Objects and Appearance
// only, level 2 never.
TEST(zkXMLElement, GroupPathsFollowTheLevels)
{
    for (long id = 0; id < zkXMLElement::kNumOfNames; ++id) {
        SCOPED_TRACE(zkString_v3(zkXMLElement::getName(id)).getStringSTL());
        int32_t const* const path = zkXMLElement::kGroupPaths[id];
        // The range check relies on the group constants being numbered without gaps, with Core
        // lowest and Scripts highest.
        EXPECT_GE(path[0], zkXMLElement::kGroupCore);
        EXPECT_LE(path[0], zkXMLElement::kGroupScripts);
        bool const nested =
            path[0] == zkXMLElement::kGroupObjects || path[0] == zkXMLElement::kGroupAppearance;
        // Equality tests both directions: a nested group without a level 1 fails, and so does a
        // flat group that has one.
        EXPECT_EQ(path[1] != zkXMLElement::kGroupUnknown, nested);
        EXPECT_EQ(path[2], zkXMLElement::kGroupUnknown);
    }
    // Group numbers are written out so that renumbering a group shows up here. The two line
    // elements share group 2 and part at level 1, into 15 and 12.
    struct Case {
        long id;
        std::vector<int32_t> path;
    } const cases[] = {
        {zkXMLElement::kLineShapeSmooth, {2, 15, -1}},
        {zkXMLElement::kLineCapStart, {2, 12, -1}},
        {zkXMLElement::kRect2D, {1, 20, -1}},
        {zkXMLElement::kZKGRAPH, {0, -1, -1}},
        {zkXMLElement::kSettingsText, {9, -1, -1}},
    };
    for (auto const& c : cases) {
        int32_t const* const path = zkXMLElement::kGroupPaths[c.id];
        EXPECT_EQ(std::vector<int32_t>(path, path + 3), c.path) << c.id;
    }
    EXPECT_TRUE(zkXMLElement(1).serialize(zkSerialize::kTargetDebug,
                                          zkSerialize::kAddVariablesOnly, 0, 0, "")
                    .isEmpty());
}

// The declaration's attributes are the Core group's.
TEST(zkXMLElement, DeclarationDispatchesToTheCore)
{
    zkXMLElement const declaration(zkXMLElement::kXMLDeclaration);
    EXPECT_EQ(declaration.getAttributeID(zkString_v3("version")),
              zkXMLConstants::kAttrConstXMLVersion);
    // The capital letter must come back as a case mismatch, so the group's answer passes through
    // the element unchanged.
    EXPECT_EQ(declaration.getAttributeID(zkString_v3("Encoding")),
              zkXMLConstants::kAttributeNameCaseMismatch);
}

// Ids that stand for no element, and elements whose group has no class, accept nothing.
TEST(zkXMLElement, ElementsWithoutAGroupAcceptNothing)
{
    // The casts make every entry a long, since a braced list of mixed types would not deduce.
    for (long const id : {-6L, -5L, -4L, -2L, -1L, long(zkXMLElement::kChart),
                          long(zkXMLElement::kTable), long(zkXMLElement::kCalendar)}) {
        zkXMLElement const element(id);
        EXPECT_EQ(element.getAttributeID(zkString_v3("id")), zkXMLConstants::kAttributeNameUnknown)
            << id;
        EXPECT_EQ(element.verifyChildElement({zkXMLElement::kRect2D}),
                  zkErrorConstants::kXMLElementChildInvalid)
            << id;
    }
}

TEST(zkXMLElement, OnlyTheLastChildIsTestedForUniqueness)
{
    // The list {10, 10, 11} counts as unique because only 11 is compared with the ids before it.
    // The check therefore has to run after each added child: it catches the pair at {10, 10} and
    // misses it one child later.
    struct Case {
        std::vector<long> ids;
        bool isUnique;
    } const cases[] = {
        {{}, true},           {{10}, true},         {{10, 11, 10}, false},
        {{10, 11, 12}, true}, {{10, 10, 11}, true}, {{10, 10}, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkXMLElement::isUnique(c.ids), c.isUnique) << c.ids.size();
}

TEST(zkXMLConstants, NamedColours)
{
    long const red = zkXMLConstants::getConstantIDColor(zkString_v3("Red"));
    // Stops the test on a miss, so that -1 is not passed on as a colour id.
    ASSERT_GE(red, 0);
    EXPECT_EQ(zkXMLConstants::getValueColor(red).getStringSTL(), "#ff3300ff");
    EXPECT_EQ(zkXMLConstants::getConstantIDColor(zkString_v3("redd")), -1);
}

// One name stands for several ids; the element's group picks the one it means.
TEST(zkXMLConstants, NamesWithSeveralIds)
{
    using C = zkXMLConstants;
    struct Case {
        char const* name;
        std::vector<char const*> names;
        std::vector<long> ids;
    } const cases[] = {
        {"align", {C::kAttrNameAlign, C::kAttrNamePenAlignment}, {1046, 2102}},
        {"data", {C::kAttrNameData, C::kAttrNamePathData}, {3, 1018}},
        {"encoding", {C::kAttrNameEncoding, C::kAttrNameXMLEncoding}, {16, 9002}},
        {"gap", {C::kAttrNameGap, C::kAttrNamePenTextGap, C::kAttrNamePenMarkerGap},
         {1025, 2109, 2110}},
        {"pattern", {C::kAttrNameBitmapPattern, C::kAttrNameDashPattern}, {2007, 2111}},
        {"position", {C::kAttrNamePosition, C::kAttrNameTooltipsPosition}, {1016, 6101}},
        {"thickness", {C::kAttrNameThickness, C::kAttrNamePenThickness}, {1050, 2101}},
    };
    // Row i belongs to cases[i], so a new case needs its row at the same position in both tables.
    std::vector<long> const ids[] = {
        {C::kAttrConstAlign, C::kAttrConstPenAlignment},
        {C::kAttrConstData, C::kAttrConstPathData},
        {C::kAttrConstEncoding, C::kAttrConstXMLEncoding},
        {C::kAttrConstGap, C::kAttrConstPenTextGap, C::kAttrConstPenMarkerGap},
        {C::kAttrConstBitmapPattern, C::kAttrConstDashPattern},
        {C::kAttrConstPosition, C::kAttrConstTooltipsPosition},
        {C::kAttrConstThickness, C::kAttrConstPenThickness},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        for (char const* name : cases[i].names)
            EXPECT_STREQ(name, cases[i].name);
        EXPECT_EQ(ids[i], cases[i].ids) << cases[i].name;
    }
}
