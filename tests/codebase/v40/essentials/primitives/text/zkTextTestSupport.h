#ifndef ZK_TEXT_TEST_SUPPORT_H
#define ZK_TEXT_TEST_SUPPORT_H

// Shared by the text suites: what an operation threw, with its detail dictionary readable
// by key.

#include <functional>
#include <string>

#include "zkException.h"
#include "zkSerialize.h"

namespace zkTextTest {

struct Failure {
    long errorID = 0;
    std::string function;
    std::string dump;

    // The detail stored under `key`, as written in the exception's dump; empty when absent.
    std::string detail(std::string const& key) const
    {
        std::string const label = key + ": ";
        std::size_t at = dump.find(label);
        if (at == std::string::npos)
            return std::string();
        at += label.size();
        std::size_t const end = dump.find_first_of("\n<", at);
        return dump.substr(at, end - at);
    }
};

inline Failure failureOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkGRAPH::zkException const& e) {
        return {e.getErrorID(), e.getFunctionName(),
                e.zkException::serialize(zkGRAPH::zkSerialize::kTargetXML,
                                         zkGRAPH::zkSerialize::kAddVariablesOnly, 1, 0,
                                         zkGRAPH::zkString_v3())
                    .getStringSTL()};
    }
    return {};
}

} // namespace zkTextTest

#endif
