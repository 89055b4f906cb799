#include "../../../v40/kernel/drawing/structure/Script/Sources/zkScriptHarness.h"

#include <gtest/gtest.h>

namespace {

// The index list of style statements: a series number from 0 to 10000 ("all" for 0, and
// "stacked" for -1), then item numbers. A bad number stops the script before any style
// changes, with the value's position in the message.
TEST(zkStyleIndices, SeriesAndItemNumbersAreChecked)
{
    zkExpectCodes({
        {L"FillStyle(2;red)", 0},
        {L"FillStyle(2 3 5;red)", 0},
        {L"FillStyle(0 3;red)", 0},
        {L"FillStyle(all;red)", 0},
        {L"LineStyle(stacked)", 0},
        {L"FillStyle(10000 10000;red)", 0},
        {L"FillStyle(10001;red)", zkError::kOutOfRange},
        {L"BarStyle(-1 3)", zkError::kOutOfRange},
        {L"SymbolStyle(1 2 -6;bullet)", zkError::kOutOfRange},
        {L"FillStyle(2 x;red)", zkError::kValueError},
        {L"FillStyle(2 3.5;red)", zkError::kValueError},
        {L"LabelStyle(stacked)", 0},
        {L"LabelStyle(-1 4)", 0},
        {L"LabelStyle(-2)", zkError::kOutOfRange},
    });
}

} // namespace
