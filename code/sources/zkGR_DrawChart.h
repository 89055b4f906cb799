#ifndef ZK_GR_DRAW_CHART_H
#define ZK_GR_DRAW_CHART_H

#include <string>

#include <zkplatform/fmx.h>

// The drawing call: runs the chart script of argument 1 and answers the picture streams as
// container data, an empty text when there are none, or a message text. Leaves the last
// error and the curve-fitting results behind for the other functions.
short zkGR_DrawChart(short functionId, zkplatform::CalcEnv const& env,
                     zkplatform::HostDataList const& args, zkplatform::HostData& result);

// Per-call set-up of the trace file: cleared and switched off.
void zkInitialize(zkplatform::CalcEnv const& env);

// The folder of the calling database from the host's full file path ("file:/a/b/c.fmp12"
// gives "a/b"); throws std::invalid_argument when the path has no place to cut.
std::wstring zkReduceFilePath(std::wstring const& path);

inline constexpr wchar_t kMissingScriptMessage[] = L"Missing zkGRAPH script.";
inline constexpr wchar_t kCannotCreateMessage[] = L"Can't create <interface> instance.";
inline constexpr wchar_t kStreamErrorMessage[] = L"zkGRAPH: Stream error.";

#endif
