#ifndef ZK_GR_GET_MOUSE_H
#define ZK_GR_GET_MOUSE_H

#include <zkplatform/fmx.h>

// The mouse position over the host's front window. Not available in this build yet: the
// function is registered and answers an empty text.
short zkGR_GetMouse(short functionId, zkplatform::CalcEnv const& env,
                    zkplatform::HostDataList const& args, zkplatform::HostData& result);

#endif
