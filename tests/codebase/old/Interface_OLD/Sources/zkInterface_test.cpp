/*
 * Runs the facade as a caller would and checks the settings, error, drawing and curve fittings it
 * holds afterwards. The facade function builds a fresh object for each use; runScript then leaves
 * either a drawing or an error, which the getters hand out. The last two tests force allocation
 * failures through the global gRefusedSize, which goes back to 0 before the results are checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../zkRefusedAllocation.h"
#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkFontSettings.h"
#include "zkFormatSettings.h"
#include "zkInterface.h"
#include "zkRenderingSettings.h"
#include "zkStreamBinary.h"
#include "zkString_v3.h"
#include "zkSystemSettings.h"
#include "zkUserSettings.h"

namespace {

constexpr wchar_t kBadScript[] = L"NoSuchStatement(1;2)";

std::unique_ptr<zkInterface> facade(std::wstring const& language = L"English", short languageID = 1)
{
    return std::make_unique<zkInterface>(L"home/u", language, languageID, std::vector<zkGRAPH::zkStreamBinary>(),
                                         std::map<long, long>{{6, 1}, {1, 1}},
                                         std::map<long, zkGRAPH::zkString_v3>());
}

} // namespace

TEST(zkInterface, SettingsOfTheCall)
{
    auto f = facade();
    ASSERT_FALSE(f->isError());
    zkUserSettings const* settings = f->getUserSettings();
    EXPECT_EQ(settings->getOutputStreamsInfo(), (std::map<long, long>{{6, 1}, {1, 1}}));
    EXPECT_EQ(settings->getLanguageID(), 1);

    zkRenderingSettings const* rendering = settings->getRenderingSettings();
    EXPECT_EQ(rendering->getShapeAntialiasing(), zkRenderingSettings::kOn);
    EXPECT_EQ(rendering->getTextAntialiasing(), zkRenderingSettings::kOn);
    EXPECT_EQ(rendering->getFractionalMetrics(), zkRenderingSettings::kOn);

    zkFontSettings const* fonts = settings->getFontSettings();
    EXPECT_EQ(fonts->getNameWinOS(), L"Verdana");
    EXPECT_FLOAT_EQ(fonts->getSizeWinOS(), 10.0f);
    EXPECT_EQ(fonts->getNameMacOSX(), L"Geneva");
    EXPECT_FLOAT_EQ(fonts->getSizeMacOSX(), 9.0f);
    EXPECT_EQ(fonts->getNameMacOSClassic(), L"Geneva");
    EXPECT_EQ(fonts->getMissingFontFlag(), 0);

    zkFormatSettings const* formats = settings->getFormatSettings();
    EXPECT_EQ(formats->getDefaultNumberFormat(), L"u");
    EXPECT_EQ(formats->getDecimalPointCharacter(), L'.');
    EXPECT_EQ(formats->getThousandsSeparator(), wchar_t(0));
    EXPECT_EQ(formats->getThousandsGroupSize(), 3);
    zkSystemSettings const system;
    // Month and weekday names are looked up by zero-based index, 6 being the last weekday, and
    // must equal those of zkSystemSettings, so the expected text follows the system.
    EXPECT_EQ(formats->getMonthName(0), system.getMonthNames().at(0));
    EXPECT_EQ(formats->getShortWeekdayName(6), system.getShortWeekdayNames().at(6));

    zkErrorSettings const* errors = settings->getErrorSettings();
    EXPECT_TRUE(errors->getDoPlayAlertSound());
    EXPECT_FALSE(errors->getDoShowErrorCode());
    EXPECT_TRUE(errors->getDoShowErrScriptPart());
    EXPECT_EQ(errors->getMaxCharsOfErrScriptPart(), zkErrorSettings::kOneLine);
    EXPECT_EQ(errors->getErrPartPrefix(), L"--->");
    EXPECT_EQ(errors->getErrPartPostfix(), L"<---");
}

TEST(zkInterface, OsakaOnlyForExactlyJapanese)
{
    struct Case {
        std::wstring language;
        std::wstring font;
    };
    // The name must match in full: a lower-case first letter or a trailing blank ends at Geneva.
    // The temporary facade lives until the end of the statement, so the pointers taken from it
    // hold during the comparison.
    for (Case const& c : {Case{L"Japanese", L"Osaka"}, Case{L"japanese", L"Geneva"}, Case{L"Japanese ", L"Geneva"},
                          Case{L"", L"Geneva"}})
        EXPECT_EQ(facade(c.language)->getUserSettings()->getFontSettings()->getNameMacOSX(), c.font);
}

TEST(zkInterface, FailedRunLeavesNoDrawingAndItsError)
{
    auto f = facade();
    f->runScript(kBadScript);
    ASSERT_TRUE(f->isError());
    EXPECT_EQ(f->getOutput(), nullptr);
    EXPECT_EQ(f->getNumOfStreams(), 0);
    EXPECT_FALSE(f->hasCurveFittings());

    zkError target;
    // The target starts with a stale error, so that equal messages show a full replacement and not
    // an addition to what was there.
    target.set(short(1500), L"other/place/1", L"stale");
    f->getError(&target);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getErrorMessage(1, L"15"), f->getErrorMessage(L"15")) << "replaced completely";
    EXPECT_EQ(f->getErrorMsg(zkGRAPH::zkString_v3(L"13")).getWStringSTL(), f->getErrorMessage(L"13"));
}

TEST(zkInterface, MessageFollowsTheLanguageOfTheCall)
{
    // Both run the same script, so the language is the only thing that can make the messages
    // differ.
    auto english = facade(L"English", 1);
    auto german = facade(L"German", 2);
    english->runScript(kBadScript);
    german->runScript(kBadScript);
    EXPECT_NE(english->getErrorMessage(L"03"), german->getErrorMessage(L"03"));
}

TEST(zkInterface, SuccessfulRunKeepsItsDrawing)
{
    auto f = facade();
    // Blank text holds no statement: the run succeeds and still creates a drawing, though no
    // streams.
    f->runScript(L"   ");
    EXPECT_FALSE(f->isError());
    EXPECT_NE(f->getOutput(), nullptr);
    EXPECT_EQ(f->getNumOfStreams(), 0);
    EXPECT_FALSE(f->hasCurveFittings());

    zkCurveFittingData target;
    double const c[] = {1.0};
    zkCurveFittingDataItem const item(1, 1, short(1), 0.5, 1L, c);
    // One item goes in first; otherwise an empty target afterwards would not show that it was
    // cleared.
    target.attachItem(&item);
    f->getCurveFittingData(&target);
    EXPECT_TRUE(target.isEmpty()) << "cleared, nothing to copy";
}

TEST(zkInterface, RunFileRunsNothing)
{
    auto f = facade();
    f->runFile(L"/nonexistent/scripts.txt");
    EXPECT_FALSE(f->isError());
    EXPECT_EQ(f->getOutput(), nullptr);
    // The error state is tried from both sides: the first call must not set an error, the second
    // must not clear one.
    f->setError(short(1000));
    f->runFile(L"x");
    EXPECT_TRUE(f->isError()) << "the error state stays as it was";
}

TEST(zkInterface, MissingErrorRecordIsAnError)
{
    // The refusal goes by size, not by type, so it is on during construction only and off again
    // before the test's own error object is made.
    gRefusedSize = sizeof(zkError);
    auto f = facade();
    gRefusedSize = 0;
    EXPECT_TRUE(f->isError());
    // Without an error record there are no settings either, so a caller must ask isError before
    // using getUserSettings.
    EXPECT_EQ(f->getUserSettings(), nullptr) << "construction stopped";
    zkError target;
    target.set(short(1000));
    f->getError(&target);
    EXPECT_FALSE(target.isError()) << "the target stays reset";
}

TEST(zkInterface, RefusedDrawingIsOutOfMemory)
{
    auto f = facade();
    // Switched on after construction, so that the facade itself is complete. A blank script
    // succeeds otherwise, which leaves the refused drawing as the cause of the error.
    gRefusedSize = sizeof(zkDrawingOLD);
    f->runScript(L" ");
    gRefusedSize = 0;
    ASSERT_TRUE(f->isError());
    zkError target;
    f->getError(&target);
    EXPECT_EQ(target.getErrorCode(), zkError::kOutOfMemory);
    EXPECT_NE(f->getErrorMessage(L"05").find(L"zkInterface/createDrawing/1"), std::wstring::npos)
        << f->getErrorMessage(L"05");
}
