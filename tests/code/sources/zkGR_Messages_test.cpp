#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zkplatform/system.h>

#include "zkFMPluginInterface.h"
#include "zkFakeHost.h"
#include "zkGR_Messages.h"
#include "zkPluginEntry.h"

namespace {

class Messages : public zkPluginFixture {
protected:
    std::string text(zkplatform::ExternalFunction f, std::vector<std::string> const& args, short expectedCode = 0)
    {
        return call(f, args, expectedCode);
    }
};

} // namespace

TEST_F(Messages, SetLanguageStoresTheArgumentPlusOne)
{
    struct Case {
        char const* argument;
        long languageID;
        char const* result;
    };
    for (Case const c : {Case{"1", 2, "1"}, Case{"0", 1, "0"}, Case{"7", 8, "7"}, Case{"-1", 0, "-1"},
                         Case{"x", 1, "0"}}) {
        EXPECT_EQ(text(zkGR_SetLanguage, {c.argument}), c.result) << c.argument;
        EXPECT_EQ(gZKGRAPHInterface->getLanguageID(), c.languageID) << c.argument;
    }
}

TEST_F(Messages, VersionTextsByType)
{
    host.answers = {{"Get(ApplicationVersion)", "Pro 12.0"}};
    struct Case {
        char const* type;
        std::string text;
        short code;
    };
    std::vector<Case> const cases = {
        {"1", "zkGRAPH 3.4.6", 0},
        {"2", "3.4.6", 0},
        {"-1", "1 Pro 12.0", 0},
        {"-2", "Pro 12.0", 0},
        {"-3", "", zkplatform::kHostUnknownCalculation},
        {"-4", "", zkplatform::kHostUnknownCalculation},
        {"3", "", 0},
        {"0", "", 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(text(zkGR_GetVersion, {c.type}, c.code), c.text) << c.type;

    host.answers = {{"Get(SystemPlatform)", "1"}, {"Get(SystemVersion)", "10.6.0"}};
    EXPECT_EQ(text(zkGR_GetVersion, {"-2"}), "") << "a failed first calculation still answers 0";
    EXPECT_EQ(text(zkGR_GetVersion, {"-3"}), "1");
    EXPECT_EQ(text(zkGR_GetVersion, {"-4"}), "10.6.0");
    EXPECT_EQ(text(zkGR_VersionAutoUpdate, {}), "03040600");
}

TEST_F(Messages, ErrorMessageWithoutAnError)
{
    long const beepsBefore = zkplatform::beepCount();
    struct Case {
        char const* options;
        char const* text;
    };
    for (Case const c : {Case{"110", "0"}, Case{"010", "0"}, Case{"100", ""}, Case{"1", ""}, Case{"", ""}})
        EXPECT_EQ(text(zkGR_GetErrorMessage, {c.options}), c.text) << c.options;
    EXPECT_EQ(zkplatform::beepCount(), beepsBefore);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(Messages, ErrorMessageWithAnError)
{
    gError->set(short(1000), L"zkTest/run/1", L"first line\nsecond line");
    struct Case {
        char const* options;
        bool beeps;
        std::wstring remainder;
    };
    std::vector<Case> const cases = {
        {"", true, L""}, {"100", true, L"00"}, {"010", false, L"10"},
        {"103", true, L"03"}, {"115>> ", true, L"15>> "},
    };
    for (Case const& c : cases) {
        int const before = host.beeps;
        std::string const got = text(zkGR_GetErrorMessage, {c.options});
        EXPECT_EQ(got, lastMessage(1, c.remainder)) << c.options;
        EXPECT_EQ(host.beeps - before, c.beeps ? 1 : 0) << c.options;
        EXPECT_EQ(got.find('\n'), std::string::npos) << c.options;
    }
    EXPECT_EQ(text(zkGR_GetErrorMessage, {"103"}), text(zkGR_GetErrorMessage, {""}));
    EXPECT_NE(text(zkGR_GetErrorMessage, {"115"}).find('\r'), std::string::npos) << "lines end in CR";
}

TEST_F(Messages, LanguageChoosesTheMessage)
{
    gError->set(short(1000), L"zkTest/run/1");
    std::string const english = text(zkGR_GetErrorMessage, {"013"});
    text(zkGR_SetLanguage, {"1"});
    std::string const german = text(zkGR_GetErrorMessage, {"013"});
    EXPECT_EQ(english, lastMessage(1, L"13"));
    EXPECT_EQ(german, lastMessage(2, L"13"));
    EXPECT_NE(english, german);
    text(zkGR_SetLanguage, {"2"});
    EXPECT_EQ(text(zkGR_GetErrorMessage, {"013"}), english) << "ids other than 2 are English";
}

TEST_F(Messages, OptionTextIsRememberedUpToItsBound)
{
    std::string const exact(63, '7');
    text(zkGR_GetErrorMessage, {exact});
    EXPECT_EQ(std::wstring(gErrorFlags), std::wstring(63, L'7'));
    text(zkGR_GetErrorMessage, {std::string(200, '8')});
    EXPECT_EQ(std::wstring(gErrorFlags), std::wstring(63, L'8')) << "the first 63 characters";
    text(zkGR_GetErrorMessage, {""});
    EXPECT_EQ(std::wstring(gErrorFlags), L"");
}

TEST_F(Messages, FailureInsideAHandlerBecomesTheLastError)
{
    zkplatform::HostData result;
    // No argument where one is read: the argument list throws.
    EXPECT_EQ(zkGR_GetErrorMessage(4, host.env(), zkplatform::HostDataList(), result), kErrorPluginFault);
    EXPECT_EQ(result.getKind(), zkplatform::HostData::Kind::Empty);
    ASSERT_TRUE(gError->isError());
    EXPECT_NE(text(zkGR_GetErrorMessage, {"1"}), "");
}
