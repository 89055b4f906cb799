#ifndef ZK_MARKUP_VALUE_TEST_SUPPORT_H
#define ZK_MARKUP_VALUE_TEST_SUPPORT_H

#include <functional>
#include <string>

#include "zkDictionary.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsSource.h"
#include "zkXMLValue.h"

// Settings with the silent-fallback switch on or off, and the failures of markup values
// read back exactly: an error info dictionary as its text ("name: value" lines in name
// order), so a test compares every property at once.
namespace zkMarkupValueTest {

inline zkGRAPH::zkSettingsSource const& sourceSettings(bool doAllowSilentFallbacks)
{
    static zkGRAPH::zkSettingsSource const silent;
    static zkGRAPH::zkSettingsSource const strict = [] {
        zkGRAPH::zkSettingsSource source;
        source.setDoAllowSilentFallbacks(false);
        return source;
    }();
    return doAllowSilentFallbacks ? silent : strict;
}

inline zkGRAPH::zkSettings const& settings(bool doAllowSilentFallbacks)
{
    static zkGRAPH::zkSettings const silent;
    static zkGRAPH::zkSettings const strict = [] {
        zkGRAPH::zkSettings s;
        s.setSourceSettings(sourceSettings(false));
        return s;
    }();
    return doAllowSilentFallbacks ? silent : strict;
}

// A value of that raw text, made with fallbacks on or off.
inline zkGRAPH::zkXMLValue valueOf(std::string const& raw, bool doAllowSilentFallbacks)
{
    zkGRAPH::zkXMLValue value(settings(doAllowSilentFallbacks));
    value.setRawValue(zkGRAPH::zkString_v3(raw));
    return value;
}

inline std::string textOf(zkGRAPH::zkDictionary const& info)
{
    return info.toString().getStringSTL();
}

struct Failure {
    long errorID = 0;        // 0: nothing was thrown
    std::string function;    // the operation that threw
    std::string info;        // its info dictionary as text
};

// The exception a call throws, read back whole.
inline Failure failureOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkGRAPH::zkException const& e) {
        std::string const dump =
            e.serialize(zkGRAPH::zkSerialize::kTargetXML, zkGRAPH::zkSerialize::kAddVariablesOnly,
                        1, 0, "")
                .getStringSTL();
        std::string const open = "name=\"mInfo\" type=\"zkDictionary\">";
        std::size_t const from = dump.find(open) + open.size();
        std::size_t const to = dump.find("</variable>", from);
        return {e.getErrorID(), e.getFunctionName(), dump.substr(from, to - from)};
    }
    return {};
}

} // namespace zkMarkupValueTest

#endif
