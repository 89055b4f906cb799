#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <zkplatform/files.h>

#include "zkCurveFittingData.h"
#include "zkFMPluginInterface.h"
#include "zkFakeHost.h"
#include "zkGR_Messages.h"
#include "zkPluginEntry.h"

namespace {

class PluginEntry : public ::testing::Test {
protected:
    void TearDown() override { host.shutdown(); }
    zkFakeHost host;
};

std::vector<short> idsOf(std::vector<zkFakeHost::Registration> const& rows)
{
    std::vector<short> ids;
    for (auto const& r : rows)
        ids.push_back(r.id);
    return ids;
}

std::u16string getString(zkFakeHost& host, uint8_t id, long size)
{
    std::vector<uint16_t> buffer(std::size_t(size), 0xFFFF);
    buffer[0] = 0;
    host.block.whichCall = zkplatform::kCallGetString;
    host.block.parm1 = id;
    host.block.parm3 = size;
    host.block.result = reinterpret_cast<intptr_t>(buffer.data());
    FMExternCallProc(&host.block);
    std::u16string text;
    for (uint16_t u : buffer) {
        if (u == 0)
            break;
        text += char16_t(u);
    }
    return text;
}

} // namespace

TEST_F(PluginEntry, InitAnswerDependsOnTheExtensionVersion)
{
    struct Case {
        int16_t version;
        long answer;
        std::size_t registered;
    };
    for (Case const c : {Case{49, -1, 0}, Case{50, 51, 7}, Case{255, 51, 7}, Case{256, -1, 0}}) {
        zkFakeHost fresh;
        fresh.versionText = u"Pro 11.0";
        EXPECT_EQ(fresh.init(c.version, 2), c.answer) << c.version;
        EXPECT_EQ(fresh.registered.size(), c.registered) << c.version;
        // Application type and version are recorded either way.
        EXPECT_EQ(gZKGRAPHInterface->getID(), 2) << c.version;
        EXPECT_EQ(gZKGRAPHInterface->getFMV(), L"Pro 11.0") << c.version;
        fresh.shutdown();
    }
}

TEST_F(PluginEntry, RegistersSevenFunctionsInOrder)
{
    ASSERT_EQ(host.init(), 51);
    struct Row {
        short id;
        char const* name;
        short minArgs;
        short maxArgs;
    };
    std::vector<Row> const expected = {
        {0, "zkGR_SetLanguage", 1, 1},     {1, "zkGR_GetVersion", 1, 1},
        {3, "zkGR_DrawChart", 1, 10},      {4, "zkGR_GetErrorMessage", 1, 1},
        {5, "zkGR_GetCFValue", 4, 5},      {6, "zkGR_GetMouse", 1, 1},
        {7, "zkGR_VersionAutoUpdate", 0, 0},
    };
    ASSERT_EQ(host.registered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto const& got = host.registered[i];
        EXPECT_EQ(got.id, expected[i].id);
        EXPECT_EQ(got.name, expected[i].name);
        EXPECT_EQ(got.prototype.rfind(std::string(expected[i].name) + "(", 0), 0u) << got.prototype;
        EXPECT_EQ(got.minArgs, expected[i].minArgs) << got.name;
        EXPECT_EQ(got.maxArgs, expected[i].maxArgs) << got.name;
        EXPECT_NE(got.handler, nullptr);
    }
    EXPECT_EQ(std::wstring(gErrorFlags), L"103");
}

TEST_F(PluginEntry, TypeFlagsFollowTheApplicationType)
{
    for (uint8_t appType : {1, 2, 3, 4, 5}) {
        zkFakeHost fresh;
        ASSERT_EQ(fresh.init(80, appType), 51);
        uint32_t const expected = (appType == 3 || appType == 4) ? 0xFF01 : 0xFF00;
        for (auto const& r : fresh.registered)
            EXPECT_EQ(r.flags, r.id == 6 ? 0xFF00u : expected) << int(appType) << " " << r.name;
        fresh.shutdown();
    }
}

TEST_F(PluginEntry, RefusedRegistrationUndoesTheEarlierOnesAndRefusesToStart)
{
    host.refuse = {5};
    EXPECT_EQ(host.init(), -1);
    EXPECT_EQ(idsOf(host.registered), (std::vector<short>{0, 1, 3, 4}));
    EXPECT_EQ(host.unregistered, (std::vector<short>{4, 3, 1, 0}));
}

TEST_F(PluginEntry, ExceptionsOfTheHostStayInsideTheEntry)
{
    host.throwOnRegister = true;
    EXPECT_NO_THROW(host.init());
    EXPECT_EQ(host.block.result, 12345) << "the result is left alone";
}

TEST_F(PluginEntry, PluginStringsFitTheBufferOrAreNotWritten)
{
    ASSERT_EQ(host.init(), 51);
    EXPECT_EQ(getString(host, 128, 1024), u"zkGRAPH");
    EXPECT_EQ(getString(host, 131, 1024).substr(0, 4), u"zkGR") << "options text under key 1";
    EXPECT_EQ(getString(host, 105, 1024).substr(0, 15), u"zkGR_DrawChart(");
    EXPECT_EQ(getString(host, 104, 1024), u"") << "there is no function 2";

    std::u16string const name = u"zkGRAPH";
    long const n = long(name.size());
    EXPECT_EQ(getString(host, 128, n + 2), name);
    EXPECT_EQ(getString(host, 128, n + 1), u"") << "no room for the zero: untouched";

    // An id without a text writes one zero unit when there is room for it.
    uint16_t two[2] = {0x41, 0x42};
    host.block.whichCall = zkplatform::kCallGetString;
    host.block.parm1 = 130;
    host.block.parm3 = 2;
    host.block.result = reinterpret_cast<intptr_t>(two);
    FMExternCallProc(&host.block);
    EXPECT_EQ(two[0], 0);
    EXPECT_EQ(two[1], 0x42);

    // A null buffer is ignored.
    host.block.whichCall = zkplatform::kCallGetString;
    host.block.parm1 = 128;
    host.block.parm3 = 1024;
    host.block.result = 0;
    EXPECT_NO_THROW(FMExternCallProc(&host.block));
}

TEST_F(PluginEntry, NameWithoutParenthesisStaysWhole)
{
    zkplatform::HostText text;
    Do_GetString(128, text, true);
    EXPECT_EQ(text.toUTF8(), "zkGRAPH");
    Do_GetString(102, text, true);
    EXPECT_EQ(text.toUTF8(), "zkGR_SetLanguage");
    Do_GetString(130, text, false);
    EXPECT_EQ(text.getSize(), 0u);
}

TEST_F(PluginEntry, ShutdownUnregistersAndFreesTheGlobals)
{
    ASSERT_EQ(host.init(), 51);
    host.shutdown();
    EXPECT_EQ(host.unregistered, (std::vector<short>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(gAppType, nullptr);
    EXPECT_EQ(gErrorFlags, nullptr);
    EXPECT_EQ(gError, nullptr);
    EXPECT_EQ(gZKGRAPHInterface, nullptr);
    EXPECT_EQ(gCFData, nullptr);

    // A late call finds no state instead of freed memory.
    zkplatform::HostData result;
    EXPECT_EQ(zkGR_SetLanguage(0, host.env(), zkFakeHost::args({"1"}), result), kErrorPluginNotReady);
    EXPECT_EQ(result.getKind(), zkplatform::HostData::Kind::Empty);
    EXPECT_NO_THROW(host.shutdown());

    // A new init starts afresh.
    zkFakeHost again;
    EXPECT_EQ(again.init(), 51);
    EXPECT_EQ(gZKGRAPHInterface->getLanguageID(), 1);
    again.shutdown();
}

TEST_F(PluginEntry, NullVersionTextGivesAnEmptyVersion)
{
    host.block.whichCall = zkplatform::kCallInit;
    host.block.extnVersion = 80;
    host.block.parm1 = 1;
    host.block.parm2 = 0;
    FMExternCallProc(&host.block);
    EXPECT_EQ(host.block.result, 51);
    EXPECT_EQ(gZKGRAPHInterface->getFMV(), L"");
}

TEST_F(PluginEntry, OtherCallKindsAreIgnored)
{
    ASSERT_EQ(host.init(), 51);
    for (int kind : {int(zkplatform::kCallIdle), 2, int(zkplatform::kCallPreferences), 99}) {
        host.block.whichCall = uint8_t(kind);
        host.block.result = 77;
        FMExternCallProc(&host.block);
        EXPECT_EQ(host.block.result, 77) << kind;
    }
    EXPECT_TRUE(host.unregistered.empty());
}

namespace {

// A host's handler of an ending signal reaches the temporaries of the module's saves through
// the module's own entry: the module's file layer keeps its own list of them.
TEST(PluginEntryTemporaries, TheSavesUnderWayLoseTheirTemporariesThroughTheEntry)
{
    char pattern[] = "/tmp/zkplugin_temporaries_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::filesystem::path const folder = pattern;
    std::filesystem::path const target = folder / "chart.png";
    std::ofstream(target) << "old content";
    auto const count = [&] {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    {
        zkplatform::FileReplacement replacement;
        ASSERT_EQ(replacement.begin(zkplatform::FileSpec{target.string()}), zkplatform::kFileNoError);
        replacement.write("partial", 7);
        EXPECT_EQ(count(), 2);
        zkGRAPHRemoveTemporaries();
        EXPECT_EQ(count(), 1);
    }
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old content");
    std::filesystem::remove_all(folder);
}

}  // namespace
