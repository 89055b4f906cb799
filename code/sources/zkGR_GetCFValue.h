#ifndef ZK_GR_GET_CF_VALUE_H
#define ZK_GR_GET_CF_VALUE_H

#include <zkplatform/fmx.h>

// Reads the curve-fitting results of the last drawing that produced some: a correlation
// value, a coefficient, or one list of a penalised spline (one value per line). Bad
// arguments are answered with a message text and the code 0.
short zkGR_GetCFValue(short functionId, zkplatform::CalcEnv const& env,
                      zkplatform::HostDataList const& args, zkplatform::HostData& result);

inline constexpr wchar_t kInvalidTypeMessage[] = L"Invalid Type.";
inline constexpr wchar_t kInvalidCoefficientIndexMessage[] = L"Invalid coefficient index.";
inline constexpr wchar_t kDefaultCFFormat[] = L"|u|";

#endif
