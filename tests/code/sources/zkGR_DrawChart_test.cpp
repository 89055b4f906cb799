/*
 * Calls the drawing function the way the host does and checks the result value, the returned code
 * and the last error. The DrawChart fixture starts the plug-in, supplies the usual answers and
 * wraps the call in draw and drawText. The last error, the message options and the curve fittings
 * live in globals of the plug-in, so calls within one test build on each other and their order
 * matters. The tests for exhausted memory set globals that refuse allocations of a chosen size and
 * must reset them before going on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../codebase/zkRefusedAllocation.h"
#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkFMPluginInterface.h"
#include "zkFakeHost.h"
#include "zkGR_DrawChart.h"
#include "zkGR_GetCFValue.h"
#include "zkGR_Messages.h"
#include "zkError.h"
#include "zkPluginEntry.h"

namespace {

constexpr char kBadScript[] = "NoSuchStatement(1;2)";
// Not empty, so it gets past the answer for a missing script, but it draws nothing and yields no
// streams.
constexpr char kBlankScript[] = "   ";

// Each type gets an entry with the same three bytes; an empty list makes a container without any
// entry, which counts as one without a picture.
zkplatform::HostData container(std::vector<std::string> const& types)
{
    zkplatform::ContainerData data;
    for (std::string const& t : types)
        data.add(zkplatform::TypeCode::fromText(t), 3, "abc");
    zkplatform::HostData value;
    value.setBinaryData(data, true);
    return value;
}

class DrawChart : public zkPluginFixture {
protected:
    void SetUp() override
    {
        // The plug-in has to be started first. The answers are set after it, so init runs with an
        // empty table.
        zkPluginFixture::SetUp();
        host.answers = {{"Get(FilePath)", "file:/home/u/charts/db.fmp12"},
                        {"Get(SystemLanguage)", "English"},
                        {"Get(ApplicationVersion)", "Pro 12.0"}};
    }

    // Runs the drawing call with a script and container arguments.
    zkplatform::HostData draw(std::string const& script, std::vector<zkplatform::HostData> const& containers,
                              short expectedCode)
    {
        // The script comes first and the containers follow it, the order in which the function
        // reads its arguments.
        zkplatform::HostDataList args = zkFakeHost::args({script});
        for (auto const& c : containers)
            args.push(c);
        zkplatform::HostData result;
        // Checks the code here, with the script as the message, so callers only have to look at
        // the result.
        EXPECT_EQ(zkGR_DrawChart(3, host.env(), args, result), expectedCode) << script;
        return result;
    }
    std::string drawText(std::string const& script, short expectedCode = 0)
    {
        return draw(script, {}, expectedCode).getAsText().toUTF8();
    }
};

} // namespace

TEST(FilePathReduction, FolderOfTheDatabase)
{
    struct Case {
        std::wstring path;
        std::wstring folder;
    };
    for (Case const& c : {Case{L"x:/Disk/Projects/Charts/Sales", L"Disk/Projects/Charts"},
                          Case{L"x://Disk/Sales", L"Disk"}, Case{L"fmnet:/host/Shared/Sales", L"Shared"},
                          Case{L"fmnet:/host/Sales", L""}, Case{L"fmnet:/", L""},
                          Case{L"file:/home/u/ex/bar.zkg", L"home/u/ex"}, Case{L"x:///", L""},
                          Case{L"FMNET:/host/Shared/Sales", L"host/Shared"}})
        EXPECT_EQ(zkReduceFilePath(c.path), c.folder);
    // Here the slash to cut at is missing: "x:Sales" has none and "fmnet:/host" has none after the
    // host name. That is an error, unlike "fmnet:/", which gives an empty folder.
    for (std::wstring const path : {L"x:Sales", L"fmnet:/host", L""})
        EXPECT_THROW(zkReduceFilePath(path), std::invalid_argument);
}

TEST_F(DrawChart, EmptyScriptAnswersTheMissingScriptText)
{
    EXPECT_EQ(drawText(""), "Missing zkGRAPH script.");
    // The text is an answer only; no error is recorded for it.
    EXPECT_FALSE(gError->isError());
    EXPECT_TRUE(host.asked.empty()) << "nothing else happens";
}

TEST(DrawChartAppType4, EmptyScriptLeavesTheTextAsLastError)
{
    zkFakeHost host;
    // Application type 4 needs an init of its own, as the fixture starts the plug-in with type 1.
    // The test therefore also has to call shutdown itself.
    ASSERT_EQ(host.init(80, 4), 51);
    zkplatform::HostData result;
    EXPECT_EQ(zkGR_DrawChart(3, host.env(), zkFakeHost::args({""}), result), 0);
    // With this type the result stays untouched and the text can be read only as the last error.
    EXPECT_EQ(result.getKind(), zkplatform::HostData::Kind::Empty);
    zkplatform::HostData message;
    zkGR_GetErrorMessage(4, host.env(), zkFakeHost::args({""}), message);
    EXPECT_EQ(message.getAsText().toUTF8(), "Missing zkGRAPH script.");
    host.shutdown();
}

TEST_F(DrawChart, PathWithoutAPlaceToCutCannotCreateTheFacade)
{
    // zkReduceFilePath throws for both paths. The exception must not reach the host: the call
    // returns code 0 and the text, which can also be read afterwards as the last error.
    for (char const* path : {"x:Sales", "fmnet:/host"}) {
        host.answers["Get(FilePath)"] = path;
        EXPECT_EQ(drawText(kBlankScript), "Can't create <interface> instance.") << path;
        EXPECT_EQ(call(zkGR_GetErrorMessage, {""}), "Can't create <interface> instance.") << path;
    }
}

TEST_F(DrawChart, FolderOfTheDatabaseIsKept)
{
    drawText(kBlankScript);
    EXPECT_EQ(gZKGRAPHInterface->getFilePath(), L"home/u/charts");
    // Without an answer for the path the drawing still goes on with code 0 and an empty folder,
    // which also replaces the one kept from the call before.
    host.answers.erase("Get(FilePath)");
    drawText(kBlankScript);
    EXPECT_EQ(gZKGRAPHInterface->getFilePath(), L"") << "an unanswered calculation gives no folder";
}

TEST_F(DrawChart, ScriptErrorIsComposedAndStaysReadable)
{
    std::string const message = drawText(kBadScript);
    ASSERT_TRUE(gError->isError());
    // The first digit of the option text selects the language and the rest goes to the message, so
    // "103" means language 1 with options "03". The same options are in force right after init.
    EXPECT_EQ(message, lastMessage(1, L"03")) << "remainder of the option text after init";
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(call(zkGR_GetErrorMessage, {"103"}), message);
    EXPECT_EQ(call(zkGR_GetErrorMessage, {"103"}), message) << "reading it does not clear it";

    // Asking for a message also sets the options for later drawing calls; with "10" the text
    // starts with the error code.
    call(zkGR_GetErrorMessage, {"110"});
    std::string const withCode = drawText(kBadScript);
    EXPECT_EQ(withCode, lastMessage(1, L"10"));
    // A search with rfind from position 0 can match at the very start only, so this tests for a
    // prefix.
    EXPECT_EQ(withCode.rfind(std::to_string(gError->getErrorCode()), 0), 0u) << withCode;

    call(zkGR_GetErrorMessage, {""});
    EXPECT_EQ(drawText(kBadScript), lastMessage(1, L""));

    // Puts the options back to "03", so that the German text differs from the first message by its
    // language alone.
    call(zkGR_GetErrorMessage, {"103"});
    call(zkGR_SetLanguage, {"1"});
    std::string const german = drawText(kBadScript);
    EXPECT_EQ(german, lastMessage(2, L"03"));
    EXPECT_NE(german, message);
}

TEST_F(DrawChart, SuccessClearsTheLastErrorAndAnswersNoStreamsAsEmptyText)
{
    // Leaves an error behind first; without it the later check could not show that a successful
    // call clears it.
    drawText(kBadScript);
    ASSERT_TRUE(gError->isError());
    zkplatform::HostData const result = draw(kBlankScript, {}, 0);
    // The kind is checked as well as the size, since a result that was never set would be Empty
    // and not a text of length 0.
    EXPECT_EQ(result.getKind(), zkplatform::HostData::Kind::Text);
    EXPECT_EQ(result.getAsText().getSize(), 0u);
    EXPECT_FALSE(gError->isError());
}

TEST_F(DrawChart, ContainerArgumentsOnlyChangeTheCode)
{
    struct Case {
        char const* name;
        std::vector<zkplatform::HostData> containers;
        short code;
    };
    // The code is the number of container arguments without a picture. SIZE and FNAM are no
    // pictures, so the second case gives 1.
    std::vector<Case> const cases = {
        {"a picture", {container({"PNGf"})}, 0},
        {"one without a picture among several", {container({"JPEG"}), container({"SIZE", "FNAM"})}, 1},
    };
    for (Case const& c : cases) {
        zkplatform::HostData const result = draw(kBlankScript, c.containers, c.code);
        EXPECT_EQ(result.getAsText().getSize(), 0u) << c.name;
    }
    // The code also comes back with a script error.
    draw(kBadScript, {container({})}, 1);
}

TEST_F(DrawChart, SystemLanguageCodeIsTheAnswerWithoutContainers)
{
    // The failed language question decides the returned code whether or not the script has an
    // error, while an unanswered path leaves the code at 0.
    host.answers.erase("Get(SystemLanguage)");
    draw(kBlankScript, {}, zkplatform::kHostUnknownCalculation);
    draw(kBadScript, {}, zkplatform::kHostUnknownCalculation);
}

TEST_F(DrawChart, CurveFittingsOfAnEarlierDrawingStay)
{
    double const c[] = {1.0, 2.0};
    // A fitting under the key 1, 1, 1 with correlation 0.5 and two coefficients. Neither a
    // successful nor a failing call may remove it.
    zkCurveFittingDataItem const item(1, 1, short(1), 0.5, 2L, c);
    gCFData->attachItem(&item);
    drawText(kBlankScript);
    drawText(kBadScript);
    EXPECT_DOUBLE_EQ(gCFData->getCorrCoefficient(1, 1, 1), 0.5);
}

// Memory that runs out while the call is set up names memory, not the facade.
TEST_F(DrawChart, FacadeWithoutRoomForItsErrorRecordIsOutOfMemory)
{
    // Refused on this thread only: a kept thread can make a block of that size meanwhile.
    gRefusedThread = std::this_thread::get_id();
    // Set after the thread, and cleared before it below, so that no other thread is ever refused
    // in between. It is cleared before the checks too, as they allocate memory themselves.
    gRefusedSize = sizeof(zkError);
    std::string const text = drawText(kBlankScript);
    gRefusedSize = 0;
    gRefusedThread = std::thread::id();
    EXPECT_EQ(text, "Out of memory.\r");
    EXPECT_EQ(call(zkGR_GetErrorMessage, {""}), "Out of memory.\r");
}

TEST_F(DrawChart, FailureAfterTheFacadeExistsIsAnsweredAsOutOfMemory)
{
    // A container argument whose copy cannot be made while the call examines it.
    constexpr std::size_t kBytes = 7777;
    zkplatform::ContainerData data;
    std::string const bytes(kBytes, 'x');
    data.add(zkplatform::TypeCode::fromText("PNGf"), uint32_t(kBytes), bytes.data());
    zkplatform::HostData argument;
    argument.setBinaryData(data, true);
    zkplatform::HostDataList args = zkFakeHost::args({kBlankScript});
    args.push(argument);
    zkplatform::HostData result;
    // Switched on only now, because building the argument needs blocks of this size itself.
    gRefusedSize = kBytes;
    // Once the facade exists the failure goes into the error record: the code stays 0 and the text
    // is composed with the current options, not the fixed one of the test above.
    EXPECT_EQ(zkGR_DrawChart(3, host.env(), args, result), 0);
    gRefusedSize = 0;
    std::string const text = result.getAsText().toUTF8();
    ASSERT_TRUE(gError->isError());
    EXPECT_EQ(gError->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_EQ(text, lastMessage(1, L"03"));
}

// A page's bitmap that cannot be had (here the host's JPEG of the page) fails the call as out
// of memory, however often the page's buffers of that size are asked for again; nothing is
// drawn into what was not allocated.
TEST_F(DrawChart, APageBitmapThatCannotBeAllocatedIsOutOfMemory)
{
    gRefusals = 0;
    gRefusedAlways = true;
    // 333 * 222 pixels of four bytes make 295704 bytes. The numbers must agree with OpenDrawing in
    // the script below, or the refusal misses the page's buffers.
    gRefusedSize = std::size_t(333) * 222 * 4;
    std::string const text = drawText("OpenDrawing(333;222)\nChartData(1 2 3)\nBarChart()\nCloseDrawing()");
    gRefusedSize = 0;
    gRefusedAlways = false;
    // Shows that the refusal was really met, so the error that follows can be put down to it.
    ASSERT_GT(gRefusals, 0) << "no buffer of the page's size was asked for";
    ASSERT_TRUE(gError->isError());
    EXPECT_EQ(gError->getErrorCode(), zkError::kOutOfMemory) << lastMessage(1, L"05");
    EXPECT_EQ(text, lastMessage(1, L"03"));
    EXPECT_EQ(text.rfind("Out of memory.", 0), 0u) << text;
}

// The host reads the curve of a named series after the drawing call: the correlation value,
// then the coefficients from the constant up.
TEST_F(DrawChart, TheHostReadsTheCurvesOfTheDrawnScript)
{
    // Series 1 is 2, 4, 6 at the positions 1, 2, 3 and lies exactly on y = 0 + 2x, which gives the
    // correlation 1 and the slope 2. Only this series gets a curve.
    draw("OpenDrawing(400;300)\nChartData(2 4 6;6 5 1)\nBarChart()\nCurveFitting(1;linear)\n"
         "CloseDrawing()",
         {}, 0);
    ASSERT_FALSE(gError->isError()) << lastMessage(1, L"04");
    ASSERT_EQ(gCFData->getNumOfItems(), 1);
    // std::stod throws on a text without a number, so an empty answer fails the test instead of
    // passing for 0.
    auto value = [this](std::vector<std::string> const& args) {
        return std::stod(call(zkGR_GetCFValue, args));
    };
    EXPECT_NEAR(value({"1", "1", "1", "1"}), 1.0, 1e-9);
    EXPECT_NEAR(value({"1", "1", "1", "3"}), 2.0, 1e-9) << "the slope";
    // The last argument picks the value: 1 is the correlation, 2 the constant and 3 the slope. A
    // line has no further coefficient, so 4 answers 0.
    EXPECT_EQ(value({"1", "1", "1", "4"}), 0.0) << "beyond the coefficients";
    EXPECT_EQ(value({"1", "2", "1", "1"}), 0.0) << "series 2 has no curve of its own";
}
