#ifndef ZK_GR_DRAW_CHART_H
#define ZK_GR_DRAW_CHART_H

#include <string>

#include <zkplatform/fmx.h>

// The drawing call: runs the chart script of argument 1 and answers the picture streams as
// container data, an empty text when there are none, or a message text. Leaves the last
// error and the curve-fitting results behind for the other functions.
short zkGR_DrawChart(short functionId, zkplatform::CalcEnv const& env,
                     zkplatform::HostDataList const& args, zkplatform::HostData& result);

inline constexpr wchar_t kMissingScriptMessage[] = L"Missing zkGRAPH script.";

#endif
