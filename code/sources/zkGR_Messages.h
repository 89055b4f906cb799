#ifndef ZK_GR_MESSAGES_H
#define ZK_GR_MESSAGES_H

#include <zkplatform/fmx.h>

// The small external functions around the drawing call: message language, version texts
// and the message of the last error.

short zkGR_SetLanguage(short functionId, zkplatform::CalcEnv const& env,
                       zkplatform::HostDataList const& args, zkplatform::HostData& result);
short zkGR_GetVersion(short functionId, zkplatform::CalcEnv const& env,
                      zkplatform::HostDataList const& args, zkplatform::HostData& result);
short zkGR_GetErrorMessage(short functionId, zkplatform::CalcEnv const& env,
                           zkplatform::HostDataList const& args, zkplatform::HostData& result);
short zkGR_VersionAutoUpdate(short functionId, zkplatform::CalcEnv const& env,
                             zkplatform::HostDataList const& args, zkplatform::HostData& result);

inline constexpr wchar_t kAutoUpdateVersion[] = L"03040600";

#endif
