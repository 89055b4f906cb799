#ifndef ZK_APPEARANCE_TEST_SUPPORT_H
#define ZK_APPEARANCE_TEST_SUPPORT_H

// Shared by the appearance suites: what an operation throws, with the detail text.

#include <string>

#include "zkException.h"
#include "zkSerialize.h"

namespace zkAppearanceTest {

struct Failure {
    long errorID = 0;
    std::string function;
    std::string dump;

    // True when the exception's detail "info" reads exactly `text`.
    bool hasInfo(std::string const& text) const
    {
        return dump.find("info: " + text + "\n") != std::string::npos;
    }
};

template <typename Action>
Failure failureOf(Action action)
{
    try {
        action();
    } catch (zkGRAPH::zkException const& e) {
        return {e.getErrorID(), e.getFunctionName(),
                e.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                            zkGRAPH::zkSerialize::kAddVariablesOnly, 1, 0, "")
                    .getStringSTL()};
    }
    return {};
}

} // namespace zkAppearanceTest

#endif
