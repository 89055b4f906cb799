#ifndef ZK_APPEARANCE_TEST_SUPPORT_H
#define ZK_APPEARANCE_TEST_SUPPORT_H

// Shared by the appearance suites: what an operation throws, with the detail text.

#include <functional>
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

struct Thrown {
    long errorID = 0;
    std::string info;
};

// The same with the detail text alone: it sits in the base part's dump, and the XML form
// makes it easy to cut out.
inline Thrown thrownBy(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkGRAPH::zkException const& e) {
        std::string const xml = e.zkException::serialize(zkGRAPH::zkSerialize::kTargetXML,
                                                         zkGRAPH::zkSerialize::kAddVariablesOnly,
                                                         1, 0, zkGRAPH::zkString_v3())
                                    .getStringSTL();
        std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">info: ";
        std::size_t const begin = xml.find(open);
        std::string info;
        if (begin != std::string::npos) {
            std::size_t const start = begin + open.size();
            info = xml.substr(start, xml.find('\n', start) - start);
        }
        return Thrown{e.getErrorID(), info};
    }
    return Thrown{};
}

} // namespace zkAppearanceTest

#endif
