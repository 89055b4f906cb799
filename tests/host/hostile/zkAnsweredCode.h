#ifndef ZK_ANSWERED_CODE_H
#define ZK_ANSWERED_CODE_H

// What a drawing call through the host answered, read from the host's output.

#include <optional>
#include <regex>
#include <string>

// The code of the call's message ("4005: File write error. ...", asked for with the code
// first), 0 for pictures, nullopt for anything else.
inline std::optional<int> answeredCode(std::string const& out)
{
    std::smatch match;
    if (std::regex_search(out, match, std::regex("(^|\\n)(-?\\d+): ")))
        return std::stoi(match[2]);
    if (std::regex_search(out, std::regex("(^|\\n)PDF +\\d+\\n(.*\\n)?SIZE \\d+ \\d+")))
        return 0;
    return std::nullopt;
}

#endif
