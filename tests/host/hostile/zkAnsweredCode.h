#ifndef ZK_ANSWERED_CODE_H
#define ZK_ANSWERED_CODE_H

// What a drawing call through the host answered, read from the host's output.

#include <sys/wait.h>

#include <optional>
#include <regex>
#include <string>

#include "zkgraph.h"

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

// Whether the host ended as a call that answered `code` ends: with success for pictures, with
// the status of a message for a message.
inline bool endedAsAnswered(int status, std::optional<int> code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == (code == 0 ? kExitOk : kExitMessage);
}

#endif
