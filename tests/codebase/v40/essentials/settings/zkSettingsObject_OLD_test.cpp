/*
 * Exercises the table that hands out object ids and remembers the group behind them, and the
 * bundle that holds this table next to seven other settings parts. Calls that should be refused go
 * through caught, which turns the thrown exception into a value, and detailsOf then cuts the
 * listed variables out of its XML form. The bundle tests look at the defaults of the parts, at
 * copying, and at how deep serialize goes for a given level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkSettings_OLD.h"
#include "zkSettingsObject_OLD.h"

using namespace zkGRAPH;

namespace {

// A call that throws nothing records a failure without ending the test, and the default exception
// returned lets the caller's checks run on. Exceptions of other types are not caught here and
// reach gtest.
zkException caught(std::function<void()> const& action)
{
    try {
        action();
    } catch (zkException const& e) {
        return e;
    }
    ADD_FAILURE() << "no exception";
    return zkException();
}

// The details as the exception lists them.
std::string detailsOf(zkException const& e)
{
    std::string const xml =
        e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 1, 0, zkString_v3())
            .getStringSTL();
    std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">";
    std::size_t const begin = xml.find(open) + open.size();
    return xml.substr(begin, xml.find("</variable>", begin) - begin);
}

TEST(zkSettingsObject_OLD, HandsOutIdsAndRemembersGroups)
{
    zkSettingsObject_OLD table;
    EXPECT_EQ(1, table.getGroupID(0));
    EXPECT_EQ(1, table.getNewObjectID(7));
    EXPECT_EQ(2, table.getNewObjectID(8));
    // Ids belong to calls, not to groups: group 7 already has id 1 and still gets a new one.
    EXPECT_EQ(3, table.getNewObjectID(7));
    EXPECT_EQ(8, table.getGroupID(2));
    table.deleteObjectID(2);
    // A deleted id stays inside the table and reads as -1; it is not refused like an id past the
    // end.
    EXPECT_EQ(-1, table.getGroupID(2));
    // Without a limit nothing is reused.
    EXPECT_EQ(4, table.getNewObjectID(9));
    zkSettingsObject_OLD const copy(table);
    EXPECT_EQ(9, copy.getGroupID(4));
}

TEST(zkSettingsObject_OLD, IdsOutsideTheTableAreRefused)
{
    zkSettingsObject_OLD table;
    for (int i = 0; i < 3; ++i)
        table.getNewObjectID(1);
    struct Case {
        std::function<void()> action;
        char const* function;
    };
    // Three new ids plus the built-in id 0 make 0 to 3 the valid range, so 4 is the first id past
    // the end and -1 the first below.
    Case const cases[] = {
        {[&] { table.getGroupID(4); }, "getGroupID"},
        {[&] { table.deleteObjectID(-1); }, "deleteObjectID"},
        {[&] { table.deleteObjectID(4); }, "deleteObjectID"},
    };
    for (auto const& c : cases) {
        zkException const e = caught(c.action);
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID()) << c.function;
        EXPECT_STREQ(c.function, e.getFunctionName());
        EXPECT_NE(std::string::npos, detailsOf(e).find("objID")) << detailsOf(e);
    }
    EXPECT_EQ(1, table.getGroupID(3));
}

TEST(zkSettingsObject_OLD, ALimitReusesDeletedEntriesThenRefuses)
{
    // The limit counts entry 0 too: with 3, ids 1 and 2 fill the table. Deleting id 1 makes room,
    // so group 5 takes over id 1, and the next request is refused with the limit in its details.
    zkSettingsObject_OLD table(3);
    EXPECT_EQ(1, table.getNewObjectID(4));
    EXPECT_EQ(2, table.getNewObjectID(4));
    table.deleteObjectID(1);
    EXPECT_EQ(1, table.getNewObjectID(5));
    EXPECT_EQ(5, table.getGroupID(1));
    zkException const full = caught([&] { table.getNewObjectID(6); });
    EXPECT_EQ(zkErrorConstants::kTooManyObjects, full.getErrorID());
    EXPECT_STREQ("getNewObjectID", full.getFunctionName());
    EXPECT_NE(std::string::npos, detailsOf(full).find("i: 3")) << detailsOf(full);
    EXPECT_EQ(4, table.getGroupID(2));

    // Zero is a real limit, not a sign for none, so even the first request fails.
    zkSettingsObject_OLD none(0);
    zkException const refused = caught([&] { none.getNewObjectID(1); });
    EXPECT_EQ(zkErrorConstants::kTooManyObjects, refused.getErrorID());
    EXPECT_NE(std::string::npos, detailsOf(refused).find("i: 0")) << detailsOf(refused);
}

TEST(zkSettingsObject_OLD, DumpListsTheTable)
{
    zkSettingsObject_OLD table;
    table.getNewObjectID(7);
    std::string const text =
        table.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("mIDs")) << text;
    EXPECT_NE(std::string::npos, text.find("7")) << text;
    EXPECT_NE(std::string::npos, text.find("mCurrentID: 1")) << text;
}

TEST(zkSettings_OLD, BundlesTheEightParts)
{
    zkSettings_OLD const settings;
    zkSettingsRendering_OLD const standard(zkSettingsRendering_OLD::kPrioritizeDefault);
    EXPECT_EQ(standard.getAntialiasing(), settings.getRenderingSettings().getAntialiasing());
    EXPECT_EQ(standard.getPixelInterpolation(),
              settings.getRenderingSettings().getPixelInterpolation());
    EXPECT_EQ(zkColorPalette::kClassic, settings.getStyleSettings().getColorPalette().getPaletteID());
    EXPECT_EQ(1, settings.getFrontEndSettings().getLanguageID());
    EXPECT_EQ(1, settings.getObjectSettings().getGroupID(0));
    EXPECT_EQ(2, settings.getDateTimeFormatSettings().getDateOrderID());
    EXPECT_EQ(".", settings.getNumberFormatSettings().getDecimalPointCharacter().getStringSTL());
    EXPECT_EQ(9.0, settings.getFontSettings().getSize());
    EXPECT_TRUE(settings.getErrorSettings().getDoShowErrorCode());

    zkSettingsFrontEnd_OLD frontEnd;
    frontEnd.setLanguageID(3);
    zkSettingsStyle_OLD style;
    style.setColorPalette(zkColorPalette(zkColorPalette::kWeb));
    // Language 3, the web palette and the speed preset differ from the defaults, so losing one of
    // them in the assignment would show; 2 is the speed preset's antialiasing, against -1 by
    // default.
    zkSettings_OLD const given(frontEnd, zkSettingsObject_OLD(), zkSettingsFormatNumber_OLD(),
                               zkSettingsFormatDateTime_OLD(),
                               zkSettingsRendering_OLD(zkSettingsRendering_OLD::kPrioritizeSpeed),
                               zkSettingsFont_OLD(), style, zkSettingsError_OLD());
    zkSettings_OLD copy;
    copy = given;
    EXPECT_EQ(3, copy.getFrontEndSettings().getLanguageID());
    EXPECT_EQ(zkColorPalette::kWeb, copy.getStyleSettings().getColorPalette().getPaletteID());
    EXPECT_EQ(2, copy.getRenderingSettings().getAntialiasing());
}

TEST(zkSettings_OLD, DumpCallsEveryPartOneLevelDown)
{
    zkSettings_OLD const settings;
    // Level 1 writes the bundle's own element and nothing of its parts; -1 goes on down to them.
    std::string const top =
        settings.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ("<class name=\"zkSettings_OLD\">\n</class>\n", top);
    std::string const all =
        settings.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3()).getStringSTL();
    std::size_t last = 0;
    for (char const* part : {"zkSettingsFrontEnd_OLD", "zkSettingsObject_OLD",
                             "zkSettingsFormatNumber_OLD", "zkSettingsFormatDateTime_OLD",
                             "zkSettingsRendering_OLD", "zkSettingsFont_OLD",
                             "zkSettingsStyle_OLD", "zkSettingsError_OLD"}) {
        std::size_t const at = all.find(part);
        ASSERT_NE(std::string::npos, at) << part;
        // Strictly greater also holds for the first part, because text of the bundle itself comes
        // before it.
        EXPECT_GT(at, last) << part;
        last = at;
    }
}

} // namespace
