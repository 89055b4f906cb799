/*
 * Checks that language ids map to one of two column indices and that the dump text is aligned. Ids
 * the table does not name as German, including 0, negative ones and both ends of short, fall back
 * to column 0.
 */
#include "zkLocalization.h"

#include "../../v40/essentials/exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(zkLocalization, OnlyGermanSelectsTheSecondColumn)
{
    struct Case {
        short id;
        short index;
    };
    Case const cases[] = {
        {zkLocalization::kLanguageIDEnglishUS, 0}, {zkLocalization::kLanguageIDGerman, 1},
        {zkLocalization::kLanguageIDJapanese, 0},  {zkLocalization::kLanguageIDSpanish, 0},
        {zkLocalization::kLanguageIDFrench, 0},    {zkLocalization::kLanguageIDChinese, 0},
        {0, 0}, {-1, 0}, {7, 0}, {-32768, 0}, {32767, 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkLocalization::getLanguageIndex(c.id), c.index) << c.id;
}

TEST(zkLocalization, DumpWritesTwelveAlignedLines)
{
    std::wstring const trace = captureTrace([] { zkLocalization::dump(); });
    EXPECT_NE(trace.find(L"   zkLocalization\n"), std::wstring::npos);
    // One search text spans three lines, so it also proves that they follow each other directly
    // and that the shorter name is padded to the longer.
    EXPECT_NE(trace.find(L"   kLanguageIDChinese:   6\n"
                         L"   kLanguageIndexEnglishUS: 0\n"
                         L"   kLanguageIndexGerman:    1\n"),
              std::wstring::npos)
        << std::string(trace.begin(), trace.end());
}

} // namespace
