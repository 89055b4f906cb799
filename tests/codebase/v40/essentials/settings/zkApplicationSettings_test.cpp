/*
 * Checks that the application settings keep the language number they are built with, pass it on to
 * a copy, and write it to the trace, which captureTrace collects as text for the search.
 */
#include "zkApplicationSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(zkApplicationSettings, HoldsAndCopiesTheLanguage)
{
    zkApplicationSettings const settings(3);
    EXPECT_EQ(settings.getLanguageID(), 3);
    zkApplicationSettings const copy(settings);
    EXPECT_EQ(copy.getLanguageID(), 3);
}

TEST(zkApplicationSettings, DumpWritesTheLanguage)
{
    zkApplicationSettings const settings(2);
    std::wstring const trace = captureTrace([&] { settings.dump(1, L""); });
    EXPECT_NE(trace.find(L"zkApplicationSettings"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short languageID: 2\n"), std::wstring::npos);
}

} // namespace
