// The fixed calculations the plug-in asks the host to evaluate. The plug-in keeps its copies
// scrambled; the host answers exactly these texts and nothing else.
#pragma once

namespace zkplatform::calculations {

inline constexpr wchar_t kFilePath[] = L"Get(FilePath)";
inline constexpr wchar_t kSystemLanguage[] = L"Get(SystemLanguage)";
inline constexpr wchar_t kApplicationVersion[] = L"Get(ApplicationVersion)";
inline constexpr wchar_t kSystemPlatform[] = L"Get(SystemPlatform)";
inline constexpr wchar_t kSystemVersion[] = L"Get(SystemVersion)";
inline constexpr wchar_t kWindowLeft[] = L"Get(WindowLeft)";
inline constexpr wchar_t kWindowTop[] = L"Get(WindowTop)";
inline constexpr wchar_t kWindowZoomLevel[] = L"Get(WindowZoomLevel)";
inline constexpr wchar_t kWindowHeight[] = L"Get(WindowHeight)";
inline constexpr wchar_t kWindowContentHeight[] = L"Get(WindowContentHeight)";
inline constexpr wchar_t kStatusAreaState[] = L"Get(StatusAreaState)";
inline constexpr wchar_t kLayoutViewState[] = L"Get(LayoutViewState)";
inline constexpr wchar_t kTextRulerVisible[] = L"Get(TextRulerVisible)";

}  // namespace zkplatform::calculations
