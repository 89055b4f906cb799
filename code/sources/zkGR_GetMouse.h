#ifndef ZK_GR_GET_MOUSE_H
#define ZK_GR_GET_MOUSE_H

#include <string>

#include <zkplatform/fmx.h>

#include "zkPoint2D.h"

// The mouse position over the layout in the host's front window, in whole points from the
// layout's top left at 100 percent zoom. The host's window decorations differ by host
// version: the version text ("7.0" ... "11.0", anything else for later versions) picks the
// corrections. Window states are asked as calculations; one that fails counts as 0.

// The external function: the format text (default "%1 %2") with x for "%1" and y for "%2";
// the empty text when the version or the position cannot be had. Always answers 0.
short zkGR_GetMouse(short functionId, zkplatform::CalcEnv const& env,
                    zkplatform::HostDataList const& args, zkplatform::HostData& result);

// The raw position less the window's decorations, at 100 percent; the raw position's code.
short zkGetMousePosition(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point);
// Versions 7.0 to 10.0: in the front window's content (no window: code 1); later versions:
// on the screen less the window's left and top and its 44-pixel title, with the code of the
// window-top calculation.
short zkGetRawMousePosition(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point);
void zkAdjustWindowZoomLevel(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point);
long zkGetStatusAreaWidth(zkplatform::CalcEnv const& env);
long zkGetListViewGap(zkplatform::CalcEnv const& env, std::wstring const& version);
long zkGetTextRulerHeight(zkplatform::CalcEnv const& env, std::wstring const& version);
long zkGetHeaderHeight(zkplatform::CalcEnv const& env);

#endif
