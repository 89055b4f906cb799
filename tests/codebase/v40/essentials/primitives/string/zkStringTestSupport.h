#ifndef ZKSTRINGTESTSUPPORT_H
#define ZKSTRINGTESTSUPPORT_H

#include <functional>
#include <string>

#include "zkException.h"

namespace zkStringTestSupport {

// The id of the zkException that the call throws (0 when it throws none), and
// optionally the name of the function that threw it.
inline long errorOf(std::function<void()> const& f, std::string* function = nullptr)
{
    try {
        f();
    } catch (zkGRAPH::zkException const& e) {
        if (function != nullptr)
            *function = e.getFunctionName();
        return e.getErrorID();
    }
    return 0;
}

} // namespace zkStringTestSupport

#endif
