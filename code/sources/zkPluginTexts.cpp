/*
 * Maps the numeric keys of the plug-in's string table to texts that zkScramble encodes at compile
 * time. Nothing is cached: each request restores its text into a new string, which the caller then
 * owns.
 */
#include "zkPluginTexts.h"

namespace zkPluginTexts {

namespace {

// "zkGR": the plug-in id; then the version digit of the options format, then the flags
// preferences (Y), unused (n), external functions (Y), idle (n), unused (n).
constexpr auto kOptions = zkScramble(L"zkGR1YnYnn");
constexpr auto kName = zkScramble(L"zkGRAPH");
constexpr auto kDescription = zkScramble(L"zkGRAPH draws charts from chart scripts.");
constexpr auto kProductName = zkScramble(L"zkGRAPH");
constexpr auto kVersionNumber = zkScramble(L"3.4.6");

// Registration uses a prototype twice: whole, and cut at the first "(" to get the function's name.
// Changing the words before the parenthesis therefore renames the function for the host.
constexpr auto kSetLanguage = zkScramble(L"zkGR_SetLanguage( languageIndex )");
constexpr auto kGetVersion = zkScramble(L"zkGR_GetVersion( type )");
// The argument counts are not read from this text. One script and nine optional containers match
// the limits 1 and 10 in kFunctionTable, so both places change together.
constexpr auto kDrawChart = zkScramble(
    L"zkGR_DrawChart( script {; container1 ; container2 ; container3 ; container4 ; container5 ; "
    L"container6 ; container7 ; container8 ; container9 } )");
constexpr auto kGetErrorMessage = zkScramble(L"zkGR_GetErrorMessage( options )");
constexpr auto kGetCFValue =
    zkScramble(L"zkGR_GetCFValue( chartIndex ; seriesIndex ; type ; index {; format } )");
constexpr auto kGetMouse = zkScramble(L"zkGR_GetMouse( format )");
constexpr auto kVersionAutoUpdate = zkScramble(L"zkGR_VersionAutoUpdate()");

} // namespace

std::wstring get(unsigned long key)
{
    switch (key) {
    case kOptionsKey: return kOptions.restore();
    case kNameKey: return kName.restore();
    case kDescriptionKey: return kDescription.restore();
    // The offsets are the function ids, so id 3 is found under key 105. An id of 26 would give
    // 128, which is already kNameKey.
    case kPrototypeBase + 0: return kSetLanguage.restore();
    case kPrototypeBase + 1: return kGetVersion.restore();
    case kPrototypeBase + 3: return kDrawChart.restore();
    case kPrototypeBase + 4: return kGetErrorMessage.restore();
    case kPrototypeBase + 5: return kGetCFValue.restore();
    case kPrototypeBase + 6: return kGetMouse.restore();
    case kPrototypeBase + 7: return kVersionAutoUpdate.restore();
    default: return std::wstring();
    }
}

std::wstring productName() { return kProductName.restore(); }

std::wstring versionNumber() { return kVersionNumber.restore(); }

} // namespace zkPluginTexts
