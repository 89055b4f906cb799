#ifndef ZK_FM_HELPERS_H
#define ZK_FM_HELPERS_H

#include <string>

#include <zkplatform/fmx.h>

// Conversions between the host's values and the engine's strings, and the calculations the
// plug-in asks the host to evaluate.

// The characters of the host's UTF-16 text: a surrogate pair becomes the one character it
// stands for, a half without its partner U+FFFD. The encoding is not looked at.
std::wstring zkTextAutoPtrToWString(zkplatform::HostText const& text, int encoding);

// Evaluates `calculation` in the environment of the running call. On success the
// calculation's result replaces the text; otherwise the text stays and the host's code
// comes back.
short zkEvaluateFMFunction(std::wstring& calculation, zkplatform::CalcEnv const& env);

// The host application's version number, such as "12.0": the digits and points right after
// the first blank of the version calculation's answer. 0 or the evaluation's code.
short zkGetFMVersion(zkplatform::CalcEnv const& env, std::wstring& version);

// Stores a text as the result of an external function, with the result's own locale.
void zkSetTextResult(zkplatform::HostData& result, std::wstring const& text);

#endif
