/*
 * Runs a callable and hands back the error number and detail text of the zkException it raised, or
 * a zeroed record when it returns normally, so a test can compare both values directly.
 */
#ifndef ZK_TEXTURE_TEST_SUPPORT_H
#define ZK_TEXTURE_TEST_SUPPORT_H

#include <functional>
#include <string>

#include "zkException.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkSerialize.h"
#include "zkTransform2D.h"

namespace zkTextureTest {

using namespace zkGRAPH;

struct Thrown {
    long errorID = 0;
    std::string info;
};

// The detail text sits in the base part's dump; the XML form makes it easy to cut out.
inline Thrown thrownBy(std::function<void()> const& call)
{
    // Other exception types are not caught here and reach the caller.
    try {
        call();
    } catch (zkException const& e) {
        std::string const xml = e.zkException::serialize(zkSerialize::kTargetXML,
                                                         zkSerialize::kAddVariablesOnly, 1, 0,
                                                         zkString_v3())
                                    .getStringSTL();
        std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">info: ";
        std::size_t const begin = xml.find(open);
        std::string info;
        if (begin != std::string::npos) {
            std::size_t const start = begin + open.size();
            // Without the marker the text stays empty; without a newline the count is huge and
            // substr stops at the end of the string.
            info = xml.substr(start, xml.find('\n', start) - start);
        }
        return Thrown{e.getErrorID(), info};
    }
    return Thrown{};
}

} // namespace zkTextureTest

#endif
